/*
 * Draws an upgrade's level and affordability on its button, and its full description in the shop
 * panel. The button uses the same slot drawing as the panel, so both show a level alike.
 */
#include "module/interfaces/buttons/ButtonUpgrade.h"

#include "kit/system/TextLanguage.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/TextIds.h"
#include "module/system/Upgrades.h"

namespace thornvale {

void ButtonUpgrade::resetSelection()
{
    _unselectAll(Screens::shopUpgrades());
}

void ButtonUpgrade::_update()
{
    child<Clip>("icon").stopAt(id);
    child("newAlertUpgrade").setAlpha(Upgrades::isAffordable(id) ? 1 : 0);
    _showLevel(child<Clip>("slots"));
    child<Clip>("frame").stopAt(Upgrades::isMaxed(id) ? 2 : 1);
    // After a purchase the panel still holds the old level and cost, so the selected upgrade
    // describes itself again.
    if (selected() == id)
        _displayInfo();
}

void ButtonUpgrade::_displayInfo()
{
    const bool maxed = Upgrades::isMaxed(id);
    _showOffer(Upgrades::getTitle(id), id, Upgrades::getCost(id), Upgrades::isAffordable(id), maxed);

    Screen& shop = Screens::shop();
    shop.text("descri").setText(TextLanguage::getText(TextIds::upgradeDescription(id)));
    shop.text("detail").setText("Current : " + Upgrades::getDetails(id));
    shop.clip("slots").setAlpha(1);
    _showLevel(shop.clip("slots"));
    // Must follow _showOffer, which writes a price and shows the glimon icon even for a maxed
    // upgrade.
    if (maxed) {
        shop.text("price").setText("");
        shop.child("glimonIcon").setAlpha(0);
    }
}

void ButtonUpgrade::_showLevel(Clip& slots) const
{
    // The frame is chosen by the maximum level and must be set before the slots are counted. With
    // a maximum of 5 and a level of 2, slots 0 and 1 go to frame 2 and slots 2 to 4 to frame 1.
    slots.stopAt(Upgrades::getMax(id));
    for (int i = 0; i < slots.numChildren(); ++i)
        slots.childAt<Clip>(i).stopAt(i < Upgrades::getLevel(id) ? 2 : 1);
}

} // namespace thornvale
