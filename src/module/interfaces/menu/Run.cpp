/*
 * Handles the screens that appear during and after a run: the choice of keys, the new item notice,
 * the banners, the pause menu and the buttons under a result. Screens that need an answer stop the
 * game through _pauseGame and give it back through _resumeGame, while banners leave it running.
 * _restart is shared by several buttons and works out from the running mode and the visible screen
 * what to restart and whether to ask first.
 */
#include "module/interfaces/Menu.h"

#include "kit/interfaces/InterfaceEvent.h"
#include "kit/interfaces/buttons/ButtonMax.h"
#include "kit/system/Global.h"
#include "module/Main.h"
#include "module/game/Arena.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/Survival.h"
#include "module/interfaces/Screens.h"
#include "module/system/Keys.h"
#include "module/system/Mission.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"

namespace thornvale {

namespace {

/// The row of buttons under a result: a large one between two small ones.
constexpr double ROW_Y = 548;
// Both small buttons sit 156 from the large one at 400.
constexpr double LEFT_X = 244;
constexpr double RIGHT_X = 556;

void showBanner(Screen& banner, double y)
{
    banner.show(nullptr, 0, y);
    banner.slide(-100, y, 0, 3);
    banner.playFrom(1);
}

} // namespace

void Menu::openKeysChoice()
{
    // Asked once only: _chooseKeys sets the flag, and from then on this returns before it pauses
    // anything.
    if (hasSelectedKeys())
        return;

    _pauseGame();
    Screens::keysChoice().show(nullptr, 0, 0, true, 0.75);
    Screens::keysChoice().slide(0, 600);
}

void Menu::openNewItem(std::string_view id)
{
    _pauseGame();
    Sounds::notification().read(0.8);

    Screen& screen = Screens::newItem();
    screen.show(nullptr, 400, 300, true);
    screen.pop(0, 0, 0.4);
    screen.clip("demo").stopAt(id);
    // The screen may be closed by its button, by a key through _press or by hiding in some other
    // way. All three must end in _closeNewItem, or the game would stay paused and locked.
    screen.listen(InterfaceEvent::SCREEN_HIDE, &_closeNewItem);
    Global::stage().listen(Event::KEY_DOWN, &_press);
}

void Menu::displayNewMission(const Mission& mission)
{
    Sounds::completion().read(0.4);
    showBanner(Screens::newMission(), 115);
    Screens::newMission().text("status").setText(mission.status());
}

void Menu::_buildRun()
{
    Screen& choice = Screens::keysChoice();
    make<ButtonMax>("ButtonKeysArrows", choice, "", 236, 316, [] {
        _chooseKeys(&Keys::useDefaultKeys);
    })->setScale(1.25, 1.25);
    make<ButtonMax>("ButtonKeysWASD", choice, "", 564, 316, [] {
        _chooseKeys(&Keys::useWASDKeys);
    })->setScale(1.25, 1.25);

    Screen& pause = Screens::pause();
    make<ButtonMax>("ButtonTitle", pause, "RESUME", 400, 226, [] { Main::game().resumeCd(); });
    make<ButtonMax>("ButtonRestart", pause, "", 356, 310, &_restart);
    make<ButtonMax>("ButtonBackToMap", pause, "", 444, 310, &clickMap);

    Screen& won = Screens::gameWonButtons();
    make<ButtonMax>("ButtonTitle", won, "CONTINUE", 400, ROW_Y, &clickMap);
    ButtonMax& replay = *make<ButtonMax>("ButtonRestart", won, "", LEFT_X, ROW_Y, &_restart);
    // This button is tied to a running challenge. Its disabled alpha of 0 makes it vanish when
    // disabled, instead of staying there dimmed.
    replay.setUpdateFunction(&Challenge::running);
    replay.setDisabledAlpha(0);

    Screen& failed = Screens::gameFailedButtons();
    make<ButtonMax>("ButtonTitle", failed, "RESTART", 400, ROW_Y, &_restart);
    make<ButtonMax>("ButtonBackToMap", failed, "", RIGHT_X, ROW_Y, &clickMap);

    Screen& offer = Screens::gameContinueButtons();
    make<ButtonMax>("ButtonTitle", offer, "CONTINUE!", 400, 340, [] { Main::game().start(false, true); });
    make<ButtonMax>("ButtonRestart", offer, "", LEFT_X, 340, &_restart);
    make<ButtonMax>("ButtonBackToMap", offer, "", RIGHT_X, 340, &clickMap);

    make<ButtonMax>("ButtonGotItFlat", Screens::newItem(), "", 0, 166, &_closeNewItem)
        ->setEffects(false, true);
}

// Takes the function that installs the layout, so both buttons share the steps around it. The
// layout is set before UPDATE_CONTROL goes out, so listeners find the new keys, and the flag is
// set before the save that follows.
void Menu::_chooseKeys(void (*useLayout)())
{
    Screens::keysChoice().hide();
    useLayout();
    Global::stage().send(InterfaceEvent::UPDATE_CONTROL);
    setHasSelectedKeys(true);
    SaveManager::saveSystemInfo();
    SaveManager::saveStats();
    _resumeGame();
}

// The order of the tests matters, since the special modes are recognised before the ordinary
// result and pause screens. Arenas and challenges restart at once; survival and the campaign ask
// first unless a result is already showing. If no branch matches, nothing happens.
void Menu::_restart()
{
    Game& game = Main::game();
    if (Arena::running()) {
        game.restartArena();
    } else if (Challenge::running()) {
        game.restartChallenge();
    } else if (Survival::running()) {
        if (Screens::survivalResult().isVisible())
            game.restartSurvival();
        else if (Screens::pause().isVisible())
            askConfirm("confirmRestart", [] { Main::game().restartSurvival(); });
    } else if (Screens::gameResult().isVisible()) {
        // The result has already saved the records, or rolled them back.
        game.restart();
    } else if (Screens::pause().isVisible() || Screens::gameContinueButtons().isVisible()) {
        // No result has settled the records yet at this point, so the player is asked first and
        // restart is given true, unlike the call above.
        askConfirm("confirmRestart", [] { Main::game().restart(true); });
    }
}

void Menu::_closeNewItem()
{
    _resumeGame();
    // The listener comes off before hide(), so that the hide event cannot call this method a
    // second time and resume the game twice.
    Screens::newItem().unlisten(InterfaceEvent::SCREEN_HIDE, &_closeNewItem);
    Global::stage().unlisten(Event::KEY_DOWN, &_press);
    Screens::newItem().hide();
}

void Menu::_displayNewData()
{
    Sounds::newData().read(0.4);
    showBanner(Screens::newData(), 75);
}

void Menu::_pauseGame()
{
    Main::game().pause(false);
    // The lock stays on until _resumeGame lifts it, so each call here needs a matching one there.
    Main::game().setPauseLocked(true);
}

void Menu::_resumeGame()
{
    Screens::hud().show();
    // The lock is lifted before the game is asked to resume, reversing the order used in
    // _pauseGame.
    Main::game().setPauseLocked(false);
    Main::game().resumeCd();
}

} // namespace thornvale
