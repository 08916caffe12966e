/*
 * Places a body box in a container and keeps that placement, so later moves and scaling can be
 * undone.
 */
#include "module/interactiveBoxes/HitBox.h"

namespace thornvale {

void HitBox::setBox(Container& container, double x, double y, double scaleX, double scaleY)
{
    container.addChild(*this);
    _x = x;
    _y = y;
    _scaleX = scaleX;
    _scaleY = scaleY;
    reinitialize();
}

void HitBox::reinitialize()
{
    setPosition(_x, _y);
    setScale(_scaleX, _scaleY);
}

} // namespace thornvale
