/*
 * Serves both the luxury and the moves tab with one class. Whether the moves tab is visible
 * decides which entries are cleared and which picture is shown, while prices, titles and ownership
 * come from ShopItems under the entry's id.
 */
#include "module/interfaces/buttons/ButtonShopItem.h"

#include "kit/system/TextLanguage.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/TextIds.h"
#include "module/system/ShopItems.h"

namespace thornvale {

void ButtonShopItem::resetSelection()
{
    _unselectAll(Screens::shopMoves().isVisible() ? Screens::shopMoves() : Screens::shopLuxury());
}

void ButtonShopItem::_update()
{
    child<Clip>("icon").stopAt(id);
    child("newAlertShopItem").setAlpha(ShopItems::isAffordable(id) ? 1 : 0);
    child<Clip>("frame").stopAt(ShopItems::getBought(id) ? 2 : 1);
}

void ButtonShopItem::_displayInfo()
{
    // A move's picture has its own label: an id of "flip" would ask for "flipAnime" there, but
    // plain "flip" on the luxury tab.
    _showOffer(ShopItems::getTitle(id), Screens::shopMoves().isVisible() ? id + "Anime" : id,
               ShopItems::getCost(id), ShopItems::isAffordable(id), ShopItems::getBought(id));
    Screens::shop().text("detailSpecial").setText(ShopItems::getDetail(id));
    Screens::shop().text("descriSpecial").setText(TextLanguage::getText(TextIds::shopItemDescription(id)));
}

} // namespace thornvale
