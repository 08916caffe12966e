/*
 * Handles what the shop's upgrades and items have in common: selection, refreshing after a
 * purchase, and the shared part of the information panel. A click clears earlier marks, stores the
 * id in a selection common to the tabs, and calls the derived _displayInfo, which fills the panel
 * through _showOffer.
 */
#include "module/interfaces/buttons/ButtonBaseShop.h"

#include "kit/interfaces/buttons/ButtonMax.h"
#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "kit/utils/Service.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/buttons/ButtonShopItem.h"
#include "module/interfaces/buttons/ButtonUpgrade.h"

namespace thornvale {

namespace {

// Indexed by tab: 0 for upgrades, 1 for items, 2 for moves. resetInfo uses its argument directly,
// so it must lie in that range.
constexpr std::string_view HINTS[] = {
    "Select an Upgrade to see its description",
    "Select an Item to see its description",
    "Select a Move to see its description\r \r (Moves are just for fun, they don't affect gameplay.)",
};

std::string& selectedId()
{
    static std::string id;
    return id;
}

} // namespace

void ButtonBaseShop::describe(Parameters<ButtonBaseShop>& parameters)
{
    parameters.add("id", &ButtonBaseShop::id);
}

const std::string& ButtonBaseShop::selected()
{
    return selectedId();
}

// The selected id is left alone, so a later update of the selected upgrade fills the panel again.
void ButtonBaseShop::resetInfo(int tab)
{
    Screen& shop = Screens::shop();
    shop.text("textDefault").setText(HINTS[tab]);
    for (const char* name : {"title", "price", "detail", "detailSpecial", "descri", "descriSpecial"})
        shop.text(name).setText("");
    for (const char* name : {"slots", "frameIcon", "glimonIcon"})
        shop.child(name).setAlpha(0);
    shop.clip("icon").stopAt("empty");
}

void ButtonBaseShop::_addListeners()
{
    ButtonCore::_addListeners();
    // The hook also runs at construction, before the placement has given the id.
    if (id.empty())
        return;
    // A purchase can change what the other entries show, their affordability included, so each
    // placed button listens and not just the one bought.
    Global::stage().listen(SystemEvent::BUY_UPGRADE, {this, &ButtonBaseShop::_update});
    _update();
}

void ButtonBaseShop::_click(const Event& event)
{
    ButtonCore::_click(event);
    // These calls put entries back on frame 1, this button among them when its tab is cleared, so
    // they must come before stopAt(2).
    ButtonUpgrade::resetSelection();
    ButtonShopItem::resetSelection();
    selectedId() = id;
    stopAt(2);
    _displayInfo();
}

void ButtonBaseShop::_removeListeners()
{
    ButtonCore::_removeListeners();
    Global::stage().unlisten(SystemEvent::BUY_UPGRADE, {this, &ButtonBaseShop::_update});
}

void ButtonBaseShop::_unselectAll(Screen& tab)
{
    // Only direct children are visited, and those that are not shop entries are passed over.
    for (const Ref<Node>& child : tab.children())
        if (auto* button = child->as<ButtonBaseShop>())
            button->stopAt(1);
}

void ButtonBaseShop::_showOffer(std::string_view title, std::string_view icon, int price, bool affordable,
                                bool soldOut)
{
    Screen& shop = Screens::shop();
    shop.text("textDefault").setText("");
    shop.text("title").setText(title);
    shop.text("price").setText(Service::formatUsCurrency(price));
    shop.clip("icon").stopAt(icon);
    shop.child("frameIcon").setAlpha(1);
    shop.child("glimonIcon").setAlpha(1);
    // Affordable is tested first, so a sold-out entry must arrive with it false for the purchase
    // button to be disabled. The second argument then tells the cases apart: 0 for sold out, 0.5
    // for too expensive.
    if (affordable)
        Menu::buttonPurchase().enable();
    else
        Menu::buttonPurchase().disable(0, soldOut ? 0 : 0.5);
}

} // namespace thornvale
