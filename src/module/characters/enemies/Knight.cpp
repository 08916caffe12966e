/*
 * Runs a boss that drifts in with the scrolling and is steered by the name of his current move.
 * Near enough, he sends a shockwave and then keeps swinging until the hero has passed him, when a
 * somersault takes him back to waiting. A hit makes him leap back and dash across the screen
 * instead, after which he is set down again on the right. _manageAttack watches the clip labels to
 * time sounds, shockwave and dash.
 */
#include "module/characters/enemies/Knight.h"

#include "kit/effects/Effects.h"
#include "kit/sounds/SoundMax.h"
#include "kit/system/Global.h"
#include "module/characters/Prowler.h"
#include "module/game/Arena.h"
#include "module/game/ScrollingManager.h"
#include "module/system/Sounds.h"

#include <cmath>

namespace thornvale {

void Knight::init(const Spawn& spawn)
{
    Boss::init(spawn, 4);
    _startScenery();
    _hitBox->moveBy(15, 0);
    _defineMoves("Knight", {"wait", "attackWave", "attackMulti", "attackSlash", "jumpSalto"});
    MOVES["jumpHit"] = "KnightJumpBack";
    _defineDeath("KnightDie1");
    _play("wait");
    ScrollingManager::blockSpeedAt(6);
}

bool Knight::_canBeHitClose() const
{
    return !moveTypeIs("jump") && !moveIs("attackSlash");
}

void Knight::_manage()
{
    // A leap has its own speed, so the scrolling is left out of it.
    if (!moveTypeIs("jump"))
        moveBy(-ScrollingManager::speed(), 0);
    if (moveIs("wait") && (x() < 760 || _getDistProwlerX() < 120))
        _attackWave();

    if (!moveIs("attackSlash")) {
        if (x() < _hero().x() - 75)
            _jumpBack("jumpSalto", callback(&Knight::_wait));
    } else if (x() < -100) {
        // With another boss in the arena he stays away longer, so that they take turns.
        setX(Arena::running() && !Arena::inRush() ? 3500 : 1000);
        _impactX = 0;
    }
    // Caps the leap just beyond 760, where waiting turns into the next wave.
    if (moveTypeIs("jump") && x() > 770)
        setX(770);
}

void Knight::_jumpBack(std::string_view move, Callback then)
{
    if (moveTypeIs("jump"))
        return;
    _play(move, true, std::move(then));
    // Needs the new clip to be current already, since its length sets the speed: from x 300, a
    // clip of 20 frames would give 30.25 pixels a frame.
    startMove(std::abs(800 - x()) * 1.21 / currentMove().totalFrames(), -25);
}

void Knight::_attackWave()
{
    _play("attackWave", true, callback(&Knight::_attackMulti));
    Sounds::fireball().read(0.4);
    _watchAttack();
}

void Knight::_attackMulti()
{
    // No callback ends this move; _manage does, once he is more than 75 pixels to the left of the
    // hero.
    _play("attackMulti");
    _watchAttack();
}

void Knight::_attackSlash()
{
    _play("attackSlash", true, callback(&Knight::_wait));
    Sounds::flashCharge().read(0.25);
    _watchAttack();
}

void Knight::_manageAttack()
{
    if (!moveTypeIs("attack"))
        return;

    if (_labelBegins("hit")) {
        Sounds::swoosh1().read(0.2);
        if (moveIs("attackSlash")) {
            startMove(-57, 0);
            Sounds::swooshLarge().read(0.5);
            // The dash must be given once only, whereas attackMulti stays watched.
            _stopWatchingAttack();
        }
    } else if (currentMove().currentLabel() == "wave") {
        _launch("Shockwave", 18, {x() - 90, y() + 15}, -180, false, false);
        Sounds::impact().read(0.6);
        Effects::shake(Global::main(), 15, 0, 0, 0, 13);
        _stopWatchingAttack();
    }
}

void Knight::_getHit()
{
    if (dead())
        return;
    // Comes before Boss::_getHit, which may kill him: a leap started afterwards would replace his
    // death.
    _jumpBack("jumpHit", callback(&Knight::_attackSlash));
    Boss::_getHit();
    if (dead())
        return;
    _hero().bounce(nullptr, 15, 10);
    _hero().startMove(-25, 0);
}

} // namespace thornvale
