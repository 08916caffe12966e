/*
 * Gives a bird a random size, facing and flight, leaves it still until the hero is in range, then
 * moves it by a growing speed until it is off the screen.
 */
#include "module/elements/Bird.h"

#include "kit/utils/Maths.h"
#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/system/Sounds.h"

#include <cmath>

namespace thornvale {

void Bird::init()
{
    Element::init();
    stop();
    const double size = 0.7 + Maths::rand(0.7);
    setScale(size * Maths::giveSign(), size);
    // The speed runs against the sign of scaleX, so a mirrored bird flies right. The acceleration
    // shares the speed's signs, so the bird only gathers pace.
    _speed = {-scaleX(), -6 - Maths::rand(4)};
    _acceleration = {(0.05 + Maths::rand(0.4)) * _speed.x, -0.25};
}

void Bird::_manage()
{
    const Point position = scenePosition(*this);
    if (_flying) {
        moveBy(_speed.x, _speed.y);
        _speed.x += _acceleration.x;
        _speed.y += _acceleration.y;
        if (position.y < -height() || position.x < -width())
            remove();
    } else if (std::abs(_hero().x() - position.x) < 240 && std::abs(_hero().y() - position.y) < 150) {
        stopAt(2);
        _flying = true;
        Sounds::birds().read(0.04 + scaleY() / 4.5);
    }
}

} // namespace thornvale
