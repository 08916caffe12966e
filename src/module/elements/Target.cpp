/*
 * Runs a target that may glide up and down, and ends it in one of two ways. Each frame it moves
 * first, then looks for a projectile touching its face, and only then checks whether it has
 * scrolled out. A hit raises the challenge's score, plays the rebound and tells the missions;
 * scrolling out counts as a miss.
 */
#include "module/elements/Target.h"

#include "kit/effects/FilterFade.h"
#include "module/Main.h"
#include "module/characters/Projectile.h"
#include "module/elements/ScenePosition.h"
#include "module/events/AwardEvent.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/interfaces/HudManager.h"
#include "module/system/Missions.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace thornvale {

namespace {

constexpr double SPEED = 4;

} // namespace

void Target::describe(Parameters<Target>& parameters)
{
    parameters.add("moveHeight", &Target::moveHeight);
}

void Target::_firstFrame()
{
    // The path is stored as its upper end and length, whatever the direction: from y 300 with
    // moveHeight -80, _top is 220, _range 80 and the first step goes up.
    _range = std::abs(moveHeight);
    _top = y() + std::min(moveHeight, 0);
    _speedY = moveHeight < 0 ? -SPEED : SPEED;
}

void Target::_manage()
{
    if (_range > 0)
        _move();

    const Node& face = child("hitBox");
    for (const Ref<Node>& thrown : Main::game().projectiles().children()) {
        auto* projectile = thrown->as<Projectile>();
        // Projectiles that have already struck something, or have no hit box, are passed over.
        if (projectile && !projectile->hasCollide() && projectile->hitBox() &&
            projectile->hitBox()->overlaps(face)) {
            _getHit(*projectile);
            // Leaving here lets one projectile at most score, and keeps a hit target from also
            // counting as missed in this frame.
            return;
        }
    }

    if (scenePosition(*this).x < Physics::X_DEATH) {
        _disable();
        Challenge::missOne();
    }
}

void Target::_move()
{
    const double moved = y() + _speedY;
    // A step past either end is cut to the end, and that difference is what turns the target
    // round. With _top 0 and _range 10 it goes 4, 8, 10, then 6, 2, 0.
    setY(std::clamp(moved, _top, _top + _range));
    if (y() != moved)
        _speedY = -_speedY;
}

void Target::_getHit(Projectile& projectile)
{
    _disable();
    Challenge::setGot(Challenge::got() + 1);
    HudManager::shakeIcon();
    Sounds::readProjectileHit();
    Sounds::buySkin().read(0.22);
    Sounds::projStick().read(0.15);

    // Read before the tweens below can shift the target. The projectile is placed in scene
    // coordinates, while the target's own x is relative to its chunk.
    const double sceneX = scenePosition(*this).x;
    tween(*this, frames(30)).from(Prop::x, x() + 30).ease(Ease::elasticOut);
    tween(*this, frames(20)).to(Prop::scale, 0.1).to(Prop::alpha, 0).ease(Ease::quintOut).delay(12);
    projectile.setScaleX(-1);
    projectile.setX(sceneX);
    // The mirrored projectile bounces back 150 to the left: from 600 to 450.
    tween(projectile, frames(30)).to(Prop::x, sceneX - 150).ease(Ease::quintOut);
    make<FilterFade>(*this, 0.75, 0.05);

    Missions::dispatch(AwardEvent::TARGET_HIT);
    projectile.send(CharacterEvent::PROJECTILE_COLLIDE);
    // For the missions, a hit target also counts as a kill by projectile.
    Missions::dispatch(AwardEvent::ENEMY_KILLED_PROJ);
}

} // namespace thornvale
