/*
 * Flies a thrown graphic and deals with what follows a hit. init() adds two frame handlers:
 * _manage() moves the projectile until _collide() takes it off, and _manageRemove() watches for
 * the end until it leaves the display. A collision comes from the PROJECTILE_COLLIDE event or,
 * under gravity, from the ground test. It leads to the graphic's end animation, with a blast for
 * dynamite, or to a flight back to the wizard.
 */
#include "module/characters/Projectile.h"

#include "kit/animations/AnimationStop.h"
#include "kit/effects/Effects.h"
#include "kit/sounds/SoundMax.h"
#include "kit/utils/Maths.h"
#include "kit/utils/Service.h"
#include "kit/utils/TweenPause.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/characters/enemies/Wizard.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Game.h"
#include "module/game/ScrollingManager.h"
#include "module/interactiveBoxes/EnemyAttack.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"

#include <algorithm>

namespace thornvale {

namespace {

struct Trail {
    std::string_view graphic;
    std::string_view particle;
};

constexpr Trail PARTICLES[] = {
    {"Fireball", "FireParticle"},     {"FireballMedium", "FireParticle"}, {"FireballBig", "FireParticle"},
    {"ThunderBolt", "SparkParticle"}, {"PearlStaff", "SparkParticle"},    {"DarkBlast", "DarkParticle"},
    {"Shockwave", "GroundParticle"},
};

struct Burst {
    std::string_view particle;
    int count;
    double speed;
    double life;
    double scale;
    bool spins;
};

constexpr Burst BLAST[] = {
    {"BombDarkParticle", 8, 9, 18, 1.2, true},
    {"BombParticle", 15, 6, 18, 1.6, true},
    {"FireParticle", 5, 10, 17, 1.5, false},
    {"FireParticle", 5, 5, 17, 1.7, false},
};

} // namespace

void Projectile::init(std::string_view graphic, Container& container, Character& thrower, double power,
                      double x, double y, double angle, bool scrolling, bool matchAngle)
{
    Freezable::init();
    _graphic = makeAs<AnimationStop>(graphic);
    addChild(_graphic);
    container.addChild(*this);
    _thrower = ref(&thrower);
    _scrolling = scrolling;
    // A graphic missing from the table leaves _particle empty. The names are string literals, so
    // the stored view stays valid.
    if (const auto* trail = std::ranges::find(PARTICLES, graphic, &Trail::graphic);
        trail != std::end(PARTICLES))
        _particle = trail->particle;

    if (matchAngle)
        setRotation(angle);
    // With power 10, angle 0 gives 10 and 0, and angle 90 about 0 and 10, which is straight down
    // as y grows downwards.
    _xSpeed = Maths::getSpeedX(angle, power);
    _ySpeed = Maths::getSpeedY(angle, power);
    setPosition(x, y);
    _hitBox = ref(Service::findChild<EnemyAttack>(*_graphic));

    onFrame(&Projectile::_manage);
    onFrame(&Projectile::_manageRemove);
    listen(CharacterEvent::PROJECTILE_COLLIDE, {this, &Projectile::_collide});
    listen(Event::REMOVED, {this, &Projectile::_leaveDisplay});
}

void Projectile::forceMove(int frameCount)
{
    // Speeds of 6 and -2 over 5 frames move it by 30 and -10. Gravity, scrolling and the ground
    // test are left out.
    moveBy(_xSpeed * frameCount, _ySpeed * frameCount);
}

void Projectile::_manage()
{
    // When the world scrolls by 8, a speed of 12 moves it only 4 to the right, and a speed of -12
    // moves it 20 to the left.
    moveBy(_xSpeed - (_scrolling ? ScrollingManager::speed() : 0), _ySpeed);
    if (_gravityEnabled) {
        // The limit is tested before the step is added, so the final speed can pass it by less
        // than one step.
        if (_ySpeed < Physics::Y_SPEED_MAX * _gravityCoef)
            _ySpeed += Physics::GRAVITY_PROJ * _gravityCoef;
        setRotation(Maths::slope(_xSpeed, _ySpeed));
        if (y() > Physics::GROUND_Y) {
            // Set before _collide(), which reads it: a staff that falls to the ground ends there
            // and is not sent back.
            _hasCollideGround = true;
            _collide();
            setY(Physics::GROUND_Y);
        }
    }
    if (!_particle.empty())
        Effects::particle(_particle, 1, Main::game().effectsFore(), Service::x(*this), Service::y(*this), 4,
                          24, 1.5, true);
}

void Projectile::_manageRemove()
{
    if (_isOver() || _isOut())
        remove();
}

bool Projectile::_isOver() const
{
    // _collide() plays the graphic from frame 2, and its last frame ends the projectile. A staff
    // flying back is played only on arrival, so it lasts until then.
    return _hasCollide && _graphic->currentFrame() == _graphic->totalFrames();
}

bool Projectile::_isOut() const
{
    const Point at{Service::x(*this), Service::y(*this)};
    // Leaving by the top counts only without gravity. At y -80 a falling projectile stays, since
    // it will come down again.
    return at.x > 1000 || at.x < -200 || at.y > 650 || (at.y < -50 && !_gravityEnabled);
}

void Projectile::_collide()
{
    _xSpeed = 0;
    _ySpeed = 0;
    _hasCollide = true;
    // Taking off both the movement and the listener makes a collision happen once: neither the
    // ground nor a second event can repeat the effects.
    offFrame(&Projectile::_manage);
    unlisten(CharacterEvent::PROJECTILE_COLLIDE, {this, &Projectile::_collide});
    if (auto* damage = _hitBox ? _hitBox->as<EnemyAttack>() : nullptr)
        damage->collide();
    if (!_particle.empty())
        Effects::particle(_particle, 7, Main::game().effects(), Service::x(*this), Service::y(*this), 4, 20);

    if (reflectable() && !_hasCollideGround) {
        _reflect();
        return;
    }
    _graphic->playFrom(2);
    // Several big fireballs may strike together; a sound already playing is left to run.
    if (_graphic->symbol() == "FireballBig" && !Sounds::atkMagic1().isPlaying())
        Sounds::atkMagic1().read(0.6);
    if (_graphic->symbol() == "Dynamite")
        _blast();
}

void Projectile::_blast()
{
    Sounds::bombHit().read(1.2, 100);
    Sounds::hitDagger().stop();
    for (const Burst& burst : BLAST)
        Effects::particle(burst.particle, burst.count, Main::game().effects(), Service::x(*this),
                          Service::y(*this), burst.speed, burst.life, burst.scale + scaleX() / 2.4,
                          burst.spins);
}

void Projectile::_reflect()
{
    const Wizard* wizard = Service::findChild<Wizard>(Main::game().boss());
    if (!wizard)
        return;
    Main::game().prowler().attack();
    // The speeds are zero and _manage() is off, so the tween alone moves it. The target is read
    // once: it does not follow the wizard during the 10 frames.
    make<TweenPause>(tween(*this, frames(10))
                         .to(Prop::x, wizard->x())
                         .to(Prop::y, wizard->y() - 30)
                         .onComplete(callback(&Projectile::_strikeBack)));
}

void Projectile::_strikeBack()
{
    // Looked up again, as the wizard found at the start of the flight may be gone. The graphic
    // plays either way, which lets _isOver() remove the projectile.
    if (Wizard* wizard = Service::findChild<Wizard>(Main::game().boss()))
        wizard->forceHit();
    _graphic->playFrom(2);
}

void Projectile::_leaveDisplay()
{
    offFrame(&Projectile::_manage);
    offFrame(&Projectile::_manageRemove);
    unlisten(CharacterEvent::PROJECTILE_COLLIDE, {this, &Projectile::_collide});
}

} // namespace thornvale
