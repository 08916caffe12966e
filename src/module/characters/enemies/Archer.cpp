#include "module/characters/enemies/Archer.h"

#include "kit/sounds/SoundMax.h"
#include "kit/utils/Maths.h"
#include "module/characters/Projectile.h"
#include "module/system/Sounds.h"

namespace thornvale {

void Archer::init(const Spawn& spawn)
{
    Enemy::init(spawn);
    _wear("normal", {"foot", "hanL", "hanR", "neck", "body", "face"});
    _defineMoves("Archer", {"wait", "run", "notch", "shoot", "attackEnd", "die1", "die2", "dieSlide"});
}

void Archer::_react()
{
    _play("shoot", true, callback(&Archer::_endAttack));
    Sounds::bow().read(0.55);

    const double power = 28 + Maths::floor(_getDistProwlerY()) / 55.0 + Maths::rand(6) - 3;
    // Thrown backwards, so that the arrow, whose tip is drawn on the left, points up and to the left.
    Projectile& arrow = _launch("ArrowGraph", -0.7 * power, {_x, _y - 40}, 73, true);
    arrow.setScale(scaleX(), scaleY());
    arrow.setGravityEnabled(true);
}

} // namespace thornvale
