/*
 * Builds the whole menu once, plays the title screen and leads from it to the map. initialize()
 * may run again: _buildOnce() then returns at once, while the stage is cleared and the title is
 * shown afresh. Questions go through askConfirm(), which hands the pending action to one shared
 * YES button, so _buildTitle() must have made that button first. PLAY hides the title's buttons,
 * starts its leaving animation and opens the map after a delay.
 */
#include "module/interfaces/Menu.h"

#include "kit/effects/BlackScreen.h"
#include "kit/interfaces/buttons/ButtonMax.h"
#include "kit/system/Global.h"
#include "kit/system/Settings.h"
#include "kit/system/SystemEvent.h"
#include "kit/system/TextLanguage.h"
#include "kit/utils/Service.h"
#include "module/interfaces/Screens.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "platform/host/AppSettings.h"
#include "platform/net/Net.h"
#include "platform/tween/Tween.h"

#include <utility>

namespace thornvale {

namespace {

constexpr double TITLE_BUTTONS_X = 196;

Ref<ButtonMax>& buttonYes()
{
    static Ref<ButtonMax> button;
    return button;
}

void openDeveloperPage()
{
    Net::openUrl(AppSettings::current().developerPageUrl);
}

void hideTitleButtons()
{
    Screens::titleButtons().hide();
    Screens::titleButtons2().hide();
}

void showTitleButtons()
{
    Screens::titleButtons2().show();
    Screens::titleButtons2().fadeIn(0.3, 0.8);

    Screens::titleButtons().show();
    // The three buttons start after 12, 17 and 22 frames, so they come in one after another.
    int delay = 12;
    for (const Ref<Node>& button : Screens::titleButtons().children()) {
        // from() runs towards the value the button already has, so the resting place and full
        // alpha are set first. The slide then goes from -34 to 196.
        button->setX(TITLE_BUTTONS_X);
        button->setAlpha(1);
        tween(*button, frames(22))
            .from(Prop::x, TITLE_BUTTONS_X - 230)
            .from(Prop::alpha, 0)
            .ease(Ease::backOut)
            .delay(delay);
        delay += 5;
    }
}

} // namespace

void Menu::initialize()
{
    _buildOnce();
    Sounds::playTitleMusic();
    Global::main().setPosition(0, 0);
    _clearStage();

    Screens::title().show();
    hideTitleButtons();
    Screens::title().clip("anime").playFrom(1);
    showTitleButtons();
    make<BlackScreen>(0, 20);

    Stage& stage = Global::stage();
    stage.listen(SystemEvent::BUY_UPGRADE, &_updateInfo);
    stage.listen(SystemEvent::BUY_SKIN, &_updateInfo);
    stage.listen(SystemEvent::NEW_DATA, &_displayNewData);
    stage.listen(SystemEvent::EXT_LINK_BONUS_CLICKED, &_winBonus);
}

Container& Menu::tooltips()
{
    static const Ref<Container> layer = make<Container>();
    return *layer;
}

void Menu::clickOptions()
{
    Screens::options().show(nullptr, 400, 300, true);
    Screens::options().slide(400, 800);
}

void Menu::askConfirm(std::string_view textId, Callback onYes)
{
    // Replaces the action of the last question, so an answer cannot run an older one.
    buttonYes()->setFunctionClick(std::move(onYes));
    Screen& screen = Screens::confirmation();
    screen.show(nullptr, 400, 300, true);
    screen.slide(400, 850, 0, 0, 0.3);
    screen.text("txt").setText(TextLanguage::textOrId(textId));
}

void Menu::_buildOnce()
{
    static bool built = false;
    // exchange() sets the flag and returns its old value: false on the first call, which builds,
    // and true afterwards.
    if (std::exchange(built, true))
        return;

    Screens::all();
    _buildTitle();
    _buildMap();
    _buildEntry();
    _buildRun();
    _buildNotices();
    _buildShop();
    _buildGlimbook();
}

void Menu::_buildTitle()
{
    Screen& column = Screens::titleButtons();
    make<ButtonMax>("ButtonTitle", column, "PLAY", TITLE_BUTTONS_X, 300, &_clickPlay)->setRotation(0.5);
    make<ButtonMax>("ButtonTitle", column, "OPTIONS", TITLE_BUTTONS_X, 371, &clickOptions)->setRotation(-0.8);
    make<ButtonMax>("ButtonTitle", column, "MORE GAMES", TITLE_BUTTONS_X, 442, &openDeveloperPage)
        ->setRotation(0.2);

    Screen& strip = Screens::titleButtons2();
    make<ButtonMax>("ButtonClear", strip, "", 70, 580,
                    [] { askConfirm("confirmClearProgress", &_clearProgress); });
    make<ButtonMax>("ButtonThornvale1", strip, "", 216, 580, &openDeveloperPage);

    // Made without an action, since askConfirm() sets one for each question.
    buttonYes() = make<ButtonMax>("ButtonSmall", Screens::confirmation(), "YES", -70, 62);
}

void Menu::_clearStage()
{
    Service::cleanContainer(Global::stage(), 1);
    Service::cleanContainer(Global::main());
    Settings::bestQuality();
}

void Menu::_clickPlay()
{
    Global::stage().quality = Quality::low;
    hideTitleButtons();
    Screens::title().clip("anime").playFrom("toMap");
    // The map waits 20 frames, while the title plays on from its "toMap" label.
    delayedCall(frames(20), [] { openMap(); });
}

void Menu::_clearProgress()
{
    SaveManager::clearAll();
    StatsManager::clearAll();
    Sounds::confirmation().read(0.7);
    // askConfirm() does not close the screen on YES, so the action does.
    Screens::confirmation().hide();
}

} // namespace thornvale
