/*
 * Shifts an element by the world's speed times its own factor each frame, and removes it when it
 * has left the screen.
 */
#include "module/elements/scrolling/ScrollingElement.h"

#include "module/game/ScrollingManager.h"
#include "module/system/Physics.h"

namespace thornvale {

void ScrollingElement::_manage()
{
    moveBy(-ScrollingManager::speed() * _scrollingCoef, 0);
    // Takes x as the left edge: an element 400 wide goes once x is below X_DEATH - 410.
    if (x() < -width() + Physics::X_DEATH - 10)
        remove();
}

} // namespace thornvale
