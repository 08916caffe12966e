/*
 * Adds to the base projectile a hit box that can strike enemies, and effects that depend on the
 * chosen skin: a flight sound for the axe, a blast for the bomb. Colliding and leaving the display
 * both end in _stopSound, so the endless sound does not outlast the flight.
 */
#include "module/characters/ProwlerProj.h"

#include "kit/sounds/SoundMax.h"
#include "module/characters/Prowler.h"

namespace thornvale {

void ProwlerProj::init(std::string_view graphic, Container& container, Character& thrower, double power,
                       double x, double y, double angle, bool scrolling)
{
    Projectile::init(graphic, container, thrower, power, x, y, angle, scrolling);
    const Ref<HitBox> box = make<HitBox>();
    box->setBox(*this, -14, 0, 4.5, 2);
    _hitBox = box;
    setCanHitEnemy(true);

    if (Prowler::projectile() == "axe") {
        _soundFly = make<SoundMax>("ProjFly");
        _soundFly->read(0.36, 0, SoundMax::FOREVER);
        _soundFly->fade(1.5, 0.36, 0, true);
    }
}

void ProwlerProj::_collide()
{
    Projectile::_collide();
    // Enemy::_meetProjectiles skips a projectile without a hit box, so a spent one cannot hit
    // again.
    _hitBox->remove();
    _hitBox = nullptr;
    if (Prowler::projectile() == "bomb") {
        graphic().stopAt(graphic().totalFrames());
        _blast();
    }
    _stopSound();
}

bool ProwlerProj::_isOut() const
{
    return x() > 1750;
}

void ProwlerProj::_leaveDisplay()
{
    Projectile::_leaveDisplay();
    _stopSound();
}

void ProwlerProj::_stopSound()
{
    // Null for every skin but the axe.
    if (_soundFly)
        _soundFly->stop();
}

} // namespace thornvale
