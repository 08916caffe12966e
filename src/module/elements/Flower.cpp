/*
 * Decides at init, and again by a draw on the first frame, whether a flower appears, and puts it
 * in the hero's hand when he touches it. A flag shared by the flowers keeps them to one at a time.
 */
#include "module/elements/Flower.h"

#include "module/characters/Hand.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/Menu.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "module/system/Upgrades.h"

namespace thornvale {

namespace {

/// The zone that introduces flowers never leaves one out.
constexpr int FIRST_ZONE = 3;

bool& anyPresent()
{
    static bool present = false;
    return present;
}

} // namespace

void Flower::init()
{
    if (Hand::hasFlower() || anyPresent() || !SequenceManager::checkItemAllowed("Flower")) {
        _initAbsent();
        return;
    }
    DynamicElement::init();
    anyPresent() = true;
}

void Flower::_firstFrame()
{
    const bool introduced = !Survival::running() && SequenceManager::zone() == FIRST_ZONE;
    // At the default rate a luck of 15 gives 20 + 10 = 30. This must be set before the base class
    // makes its draw.
    popRate = introduced ? 100 : POP_RATE + Upgrades::luck() / 1.5;
    DynamicElement::_firstFrame();
}

void Flower::_manage()
{
    if (!_touchesLivingHero())
        return;
    Hand::setHasFlower(true);
    StatsManager::general().increase("flowerGot");
    if (StatsManager::general().get("flowerGot") == 1)
        Menu::openNewItem("flower");
    _disable();
    Sounds::read(Sounds::ITEMS, "Flower");
    remove();
}

void Flower::_removeListeners()
{
    DynamicElement::_removeListeners();
    // A flower left out by init has no listeners, so it never gets here to free the place of
    // another.
    anyPresent() = false;
}

} // namespace thornvale
