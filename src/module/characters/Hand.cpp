/*
 * Shows frame 2 or 1 after a flag that all hands share. A hand made during a run reads it again on
 * each frame.
 */
#include "module/characters/Hand.h"

#include "module/Main.h"
#include "module/game/Game.h"

namespace thornvale {

namespace {

bool carriesFlower = false;

} // namespace

void Hand::init()
{
    stop();
    if (!Main::game().running())
        return;
    _update();
    onFrame(&Hand::_update);
}

bool Hand::hasFlower()
{
    return carriesFlower;
}

void Hand::setHasFlower(bool hasFlower)
{
    carriesFlower = hasFlower;
}

void Hand::_update()
{
    stopAt(carriesFlower ? 2 : 1);
}

} // namespace thornvale
