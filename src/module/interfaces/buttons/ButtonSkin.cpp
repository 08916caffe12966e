/*
 * Shows one skin as owned, on offer, too expensive or locked, and carries out its purchase. A
 * click on an offered skin asks for confirmation, which leads to buy; that settles the stars, puts
 * the skin on and sends BUY_SKIN, on which each listening skin button redraws. The state is worked
 * out from SkinManager when needed, so the records must be up to date before the event goes out.
 */
#include "module/interfaces/buttons/ButtonSkin.h"

#include "kit/effects/Effects.h"
#include "kit/interfaces/buttons/ButtonGroup.h"
#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "kit/utils/Service.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/Screens.h"
#include "module/system/SaveManager.h"
#include "module/system/SkinManager.h"
#include "module/system/Sounds.h"
#include "module/system/StarsManager.h"
#include "platform/library/Library.h"

namespace thornvale {

namespace {

constexpr Color SAND = 0xB09C5A;
constexpr Color DARK_SAND = 0x827342;
constexpr double OFFER_TINT = 0.6;
constexpr BlurFilter LOCKED_BLUR{.blurX = 12, .blurY = 12};

// A category other than the three tested here gets the parachute group.
ButtonGroup& groupOf(std::string_view category)
{
    if (category == "Cost")
        return Menu::costumeGroup();
    if (category == "Weap")
        return Menu::weaponGroup();
    return category == "Proj" ? Menu::projectileGroup() : Menu::parachuteGroup();
}

} // namespace

void ButtonSkin::init(std::string_view skin, Container& container, double x, double y)
{
    // Ahead of the base, which already draws the button in its state.
    _id = skin;
    // _update uses this badge, so it too must exist before the base is initialised.
    _newAlert = create("NewAlert");
    ButtonMax::init(skin, container, "", x, y);
    Service::setClip(*_newAlert, {.x = -15, .y = -20, .scaleX = 0.75, .scaleY = 0.75}, this);
}

void ButtonSkin::buy()
{
    const std::string category = SkinManager::getCategory(_id);
    const int cost = SkinManager::getCost(_id);
    // The click that led here came while _allowGroupSelection was still false, so the selection is
    // made up for now.
    groupOf(category).selectLastIndexClicked();
    // Moves the category's index on by one before the redraw, which is when the buttons ask again
    // what is unlocked.
    ++SkinManager::indexBought()[category];
    // The cost moves from held to spent, so their sum stays the same: 30 held and 5 spent become
    // 20 and 15 for a cost of 10.
    StarsManager::setTotal(StarsManager::total() - cost);
    StarsManager::setSpent(StarsManager::spent() + cost);
    SkinManager::setBought(_id, true);
    SkinManager::applySkin(_id);
    SaveManager::saveRessource();
    // Sent once the stars, the index and the ownership are all changed; any earlier, the buttons
    // would redraw from old records.
    Global::stage().send(SystemEvent::BUY_SKIN);

    Menu::updateSkinTooltips();
    Screens::confirmBuySkin().hide();
    _celebrate();
    // Only the first purchase sets this flag, so the system information is not saved again for
    // later ones.
    if (!Menu::hasUsedSkins()) {
        Menu::setHasUsedSkins(true);
        SaveManager::saveSystemInfo();
    }
}

void ButtonSkin::_addListeners()
{
    ButtonMax::_addListeners();
    _update();
    Global::stage().listen(SystemEvent::BUY_SKIN, {this, &ButtonSkin::_update});
}

void ButtonSkin::_removeListeners()
{
    ButtonMax::_removeListeners();
    Global::stage().unlisten(SystemEvent::BUY_SKIN, {this, &ButtonSkin::_update});
}

void ButtonSkin::_click(const Event& event)
{
    ButtonMax::_click(event);
    // The offer is tested before ownership, and a skin that is neither does nothing here.
    if (_isOnOffer())
        Menu::askConfirmSkin(SkinManager::getCost(_id), *this);
    else if (SkinManager::getBought(_id))
        SkinManager::applySkin(_id);
}

void ButtonSkin::_rollOver(const Event& event)
{
    ButtonMax::_rollOver(event);
    if (_isOnOffer())
        graphic().setColorTransform({});
}

void ButtonSkin::_rollOut(const Event& event)
{
    ButtonMax::_rollOut(event);
    // The tint lifted by the pointer goes back only if the skin is still on offer.
    if (_isOnOffer())
        graphic().setColorTransform(ColorTransform::tint(SAND, OFFER_TINT));
}

bool ButtonSkin::_isOnOffer() const
{
    return SkinManager::isUnlocked(_id) && SkinManager::isAffordable(_id);
}

void ButtonSkin::_update()
{
    const bool bought = SkinManager::getBought(_id);
    const bool onOffer = _isOnOffer();
    const bool locked = !bought && !SkinManager::isUnlocked(_id);
    // Only an owned skin may become the selected one of its group; clicking an offer must not mark
    // it before it is paid for.
    _allowGroupSelection = bought;
    _newAlert->setVisible(onOffer);
    if (bought || onOffer)
        enable();
    else
        disable(0);

    // The whole filter list is replaced at each update, which is how the blur goes away once a
    // skin is no longer locked.
    graphic().setFilters(locked ? std::vector<Filter>{LOCKED_BLUR} : std::vector<Filter>{});
    // Owned skins keep their own colours and offers get a partial tint of 0.6. The rest are
    // covered fully, in SAND when locked and in DARK_SAND when unlocked but too expensive.
    if (bought)
        graphic().setColorTransform({});
    else if (onOffer)
        graphic().setColorTransform(ColorTransform::tint(SAND, OFFER_TINT));
    else
        graphic().setColorTransform(ColorTransform::tint(locked ? SAND : DARK_SAND, 1));
}

void ButtonSkin::_celebrate()
{
    Sounds::buySkin().read(0.2);
    Sounds::openChest().read(0.12);
    Effects::particle("ShineParticle", 20, *this, 0, 0, 5, 15, 0.5);
    Effects::shake(graphic(), 30, 0, 0, 0, 10);
}

} // namespace thornvale
