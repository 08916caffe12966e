/*
 * Lays out the skins in four groups, keeps those of locked tiers out of reach and asks before a
 * purchase. defineButtonsSkins() builds the groups first and then raises the tier covers over
 * them. askConfirmSkin() drops the request when the skin lies in a closed tier; otherwise it binds
 * the shared confirmation button to that skin's buy(). Opening the screen hangs a listener on it,
 * and closing it saves and refreshes the map buttons.
 */
#include "module/interfaces/Menu.h"

#include "kit/interfaces/buttons/ButtonGroup.h"
#include "kit/utils/Colors.h"
#include "kit/utils/Maths.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/buttons/ButtonSkin.h"
#include "module/system/GATracking.h"
#include "module/system/SaveManager.h"
#include "module/system/SkinManager.h"

#include <algorithm>
#include <span>

namespace thornvale {

namespace {

/// The tiers that start closed.
constexpr int CLOSED_TIERS[] = {2, 3};
constexpr GlowFilter SELECTED_HALO{Colors::WHITE, 0.85, 3, 3, 100, 3};
constexpr GlowFilter SELECTED_OUTLINE{Colors::DARK_BROWN, 0.85, 1.2, 1.2, 40, 3};

Ref<ButtonGroup> createSkinGroup(std::span<const std::string_view> skins, double x, double xStep, double y,
                                 double scale, std::string_view groupId)
{
    std::vector<Ref<ButtonMax>> buttons;
    for (const std::string_view skin : skins) {
        // size() is read before the push, so the first skin stands at x itself: costumes go to
        // 83.2, 153.6, 224 and so on.
        buttons.push_back(make<ButtonSkin>(skin, Screens::skins(), x + xStep * buttons.size(), y));
        buttons.back()->setScale(scale, scale);
    }
    return make<ButtonGroup>(buttons, groupId, 0, 0, std::vector<Filter>{SELECTED_HALO, SELECTED_OUTLINE});
}

/// The rows stand on the shelves of ScreenSkins, under its tier covers.
struct SkinGroups {
    Ref<ButtonGroup> costumes = createSkinGroup(SkinManager::COSTUMES, 83.2, 70.4, 160, 1.17, "costumes");
    Ref<ButtonGroup> weapons = createSkinGroup(SkinManager::WEAPONS, 70, 44, 274, 0.88, "weapons");
    Ref<ButtonGroup> projectiles = createSkinGroup(SkinManager::PROJECTILES, 70, 44, 376, 0.8, "projectiles");
    Ref<ButtonGroup> parachutes = createSkinGroup(SkinManager::PARACHUTES, 440, 48, 376, 0.76, "parachutes");
};

SkinGroups& groups()
{
    // Built at the first call, so the buttons are made once and the group accessors keep returning
    // the same objects.
    static SkinGroups instance;
    return instance;
}

ButtonMax& buttonValidate()
{
    static const auto button = make<ButtonMax>("ButtonValidate", Screens::confirmBuySkin(), "", -30, 22);
    return *button;
}

Container& tierCover(int tier)
{
    return Screens::skins().clip("tooltipTier" + std::to_string(tier));
}

/// A closed tier holds the skins that stand under its cover, even if a tip of one sticks out.
bool isInClosedTier(const ButtonSkin& button)
{
    // The button's own origin taken to stage coordinates, which gives one point to test rather
    // than a whole outline.
    const Point centre = button.stageMatrix().apply(Point{});
    return std::ranges::any_of(CLOSED_TIERS, [centre](int tier) {
        return !SkinManager::isTierUnlocked(tier) && tierCover(tier).covers(centre);
    });
}

} // namespace

void Menu::defineButtonsSkins()
{
    groups();
    // The covers go back on top, to take the pointer from the skins beneath them.
    for (const int tier : CLOSED_TIERS)
        Screens::skins().addChild(tierCover(tier));
}

void Menu::resetSkinGroups()
{
    // Position 0 is the first skin of each list.
    for (ButtonGroup* group : {&costumeGroup(), &projectileGroup(), &parachuteGroup(), &weaponGroup()})
        group->forceSelect(0);
}

ButtonGroup& Menu::costumeGroup()
{
    return *groups().costumes;
}

ButtonGroup& Menu::weaponGroup()
{
    return *groups().weapons;
}

ButtonGroup& Menu::projectileGroup()
{
    return *groups().projectiles;
}

ButtonGroup& Menu::parachuteGroup()
{
    return *groups().parachutes;
}

void Menu::askConfirmSkin(int stars, ButtonSkin& button)
{
    if (isInClosedTier(button))
        return;

    // One button serves all the skins, so its click is bound anew each time, before the screen
    // shows.
    buttonValidate().setFunctionClick(button.callback(&ButtonSkin::buy));
    Screen& confirmation = Screens::confirmBuySkin();
    // The x is held between 84 and 704: the first costume, at 83.2, opens it at 84.
    confirmation.show(nullptr, Maths::limit(button.x(), 84, 704), button.y() - 50, true);
    confirmation.pop(0, 0, 0.3);
    confirmation.text("nbStars").setText(std::to_string(stars));
}

void Menu::updateSkinTooltips()
{
    for (const int tier : CLOSED_TIERS)
        tierCover(tier).setVisible(!SkinManager::isTierUnlocked(tier));
}

void Menu::_openSkins()
{
    GATracking::trackPage("/skins");
    _updateInfo();
    // The covers are set before the panel drops, so it comes down showing the tiers as they stand.
    updateSkinTooltips();
    _dropPanel(Screens::skins());
    Screens::skins().listen(InterfaceEvent::SCREEN_HIDE, &_saveOnClose);
    _showInterstitial();
}

void Menu::_saveOnClose(const Event& event)
{
    // _openSkins() listens again at each opening, so the listener is taken off here and one
    // closing saves once.
    event.target->unlisten(InterfaceEvent::SCREEN_HIDE, &_saveOnClose);
    SaveManager::saveSystemInfo();
    _updateMapButtons();
}

} // namespace thornvale
