/*
 * Sells upgrades, items and moves from one panel with three tabs and a single purchase button.
 * ButtonBaseShop gives the selected id, and the open tab decides whether purchase() sends it to
 * Upgrades or to ShopItems. Each tab switch, and each opening of the shop, goes through
 * TabRow::showSelected(), which calls clearSelection() so that no choice is carried over. The
 * bonus for a link is paid here too.
 */
#include "module/interfaces/Menu.h"

#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "module/game/GlimonsManager.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/buttons/ButtonShopItem.h"
#include "module/interfaces/buttons/ButtonUpgrade.h"
#include "module/interfaces/menu/TabRow.h"
#include "module/system/GATracking.h"
#include "module/system/SaveManager.h"
#include "module/system/ShopItems.h"
#include "module/system/Sounds.h"
#include "module/system/Upgrades.h"

namespace thornvale {

namespace {

// The values are positions in the row of shopTabs(), so both lists must keep the same order.
enum ShopTab { UPGRADES, BLACK_MARKET, MOVES };

constexpr int LINK_BONUS = 500;

void clearSelection(int tab)
{
    Menu::buttonPurchase().disable(0, 0);
    ButtonBaseShop::resetInfo(tab);
    ButtonUpgrade::resetSelection();
    ButtonShopItem::resetSelection();
}

TabRow& shopTabs()
{
    static TabRow row(Screens::shop(),
                      {{{"UPGRADES", &Screens::shopUpgrades()},
                        {"BLACK MARKET", &Screens::shopLuxury()},
                        {"MOVES", &Screens::shopMoves()}}},
                      &clearSelection);
    return row;
}

void purchase()
{
    const std::string& id = ButtonBaseShop::selected();
    // A purchase that fails ends here, with nothing saved and no sound.
    if (!(shopTabs().index() == UPGRADES ? Upgrades::buy(id) : ShopItems::buy(id)))
        return;
    SaveManager::saveRessource();
    Sounds::buy().read(0.3, 230);
}

} // namespace

ButtonMax& Menu::buttonPurchase()
{
    static const auto button = make<ButtonMax>("ButtonPurchase", Screens::shop(), "", 572, 500, &purchase);
    return *button;
}

void Menu::_buildShop()
{
    shopTabs();
    buttonPurchase();
}

void Menu::_openShop()
{
    GATracking::trackPage("/shop");
    _dropPanel(Screens::shop());
    _updateInfo();
    shopTabs().showSelected();
    _showInterstitial();
}

void Menu::_updateShopTabs()
{
    _markNew(shopTabs().button(UPGRADES), Upgrades::gotNew());
    _markNew(shopTabs().button(BLACK_MARKET), ShopItems::gotNew("luxe"));
    _markNew(shopTabs().button(MOVES), ShopItems::gotNew("move"));
}

void Menu::_winBonus()
{
    Sounds::notification().read(0.5);
    GlimonsManager::setTotal(GlimonsManager::total() + LINK_BONUS);
    // The link is about to be saved as paid, and will not pay again.
    SaveManager::saveRessource();
    // initialize() ties this event to _updateInfo(), so the menu's info follows the new total.
    Global::stage().send(SystemEvent::BUY_UPGRADE);
}

} // namespace thornvale
