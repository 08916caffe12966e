/*
 * Starts a timer and the trembling when the hero lands; the timer plays the break, and the
 * animation's label decides when the floor goes.
 */
#include "module/elements/BridgeFragile.h"

#include "kit/utils/Delay.h"
#include "module/game/ScrollingManager.h"
#include "module/interactiveBoxes/Block.h"
#include "module/system/Sounds.h"

namespace thornvale {

void BridgeFragile::init()
{
    Element::init();
    // A speedRoot of 4 gives 29 - 11 = 18.
    _breakTimer =
        make<Delay>(29 - 2.75 * ScrollingManager::speedRoot(), 1, 0, 1, callback(&BridgeFragile::_break));
}

void BridgeFragile::_manage()
{
    Clip& planks = childAt<Clip>(0);
    Block& floor = child<Block>("floor");
    // Frame 1 means untouched, so the timer starts once.
    if (planks.currentFrame() == 1 && Block::lastFloor() == &floor) {
        _breakTimer->start();
        planks.playFrom(2);
    } else if (planks.currentLabel() == "removeFloor") {
        floor.remove();
        _disable();
    }
}

void BridgeFragile::_break()
{
    childAt<Clip>(0).playFrom("break");
    Sounds::bridgeBreak().read(0.2);
}

void BridgeFragile::_removeListeners()
{
    Element::_removeListeners();
    // Keeps _break from running after the bridge has left the display.
    _breakTimer->stop();
}

} // namespace thornvale
