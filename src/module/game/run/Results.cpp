/*
 * Closes a run: it opens the result screen of the mode just played, saves once the account is
 * over, then offers the buttons and keys that lead on. The sheets scheduled by _displayResult come
 * back through the end methods, which submit to Vnk, save, and end in displayResultButtons. That
 * method and _displayContinueButtons both go through _offer, which arms _pressResultKey for one
 * accepted press.
 */
#include "module/game/Game.h"

#include "kit/system/Global.h"
#include "kit/system/Settings.h"
#include "module/characters/Prowler.h"
#include "module/game/Arena.h"
#include "module/game/Challenge.h"
#include "module/game/Survival.h"
#include "module/interfaces/ChallengeResult.h"
#include "module/interfaces/GameResult.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/SurvivalResult.h"
#include "module/system/Keys.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "module/system/Vnk.h"
#include "module/system/ZonesStats.h"
#include "platform/core/Log.h"
#include "platform/text/TextField.h"

namespace thornvale {

namespace {

/// Ahead of the pause key, and of `Keys` marking Space as held.
constexpr int RESULT_KEY_PRIORITY = 2;

void saveEarnings()
{
    SaveManager::saveRessource();
    SaveManager::saveStats();
    SaveManager::saveSystemInfo();
}

} // namespace

// All three sheets are reset whatever the mode, and before the delayed display, so none starts
// with an earlier run's figures and no running account is blanked. The screen may be null: the
// display is then still scheduled.
void Game::_displayResult(Screen* screen, int delay, Callback display)
{
    Settings::bestQuality();
    Screens::hud().fadeOut(0.6);
    if (screen) {
        screen->show();
        screen->stopAt(1);
    }
    GameResult::reset();
    ChallengeResult::reset();
    SurvivalResult::reset();
    after(delay, std::move(display));
    SaveManager::saveSystemInfo();
}

void Game::endGameResults()
{
    Log::trace("GAME => endGameResult");
    // Read once and captured, so the buttons shown 20 later agree with the branch taken here.
    const bool failed = prowler().dead();
    if (failed) {
        Log::trace("   --- reset");
        ZonesStats::resetToTemp();
    } else {
        Log::trace("   --- save");
        // Zone stats are written only for a hero who is alive. A lost run still reaches
        // saveEarnings, so its resources and general stats are kept.
        SaveManager::saveZoneStats();
    }
    Vnk::submitGeneral();
    saveEarnings();
    after(20, guard([this, failed] { displayResultButtons(failed); }));
}

void Game::endChallengeResults()
{
    Log::trace("GAME => endChallengeResult and Save");
    Vnk::submitChallenge();
    SaveManager::saveChallengesStats();
    saveEarnings();
    displayResultButtons(false);
}

void Game::endSurvivalResults()
{
    Log::trace("GAME => endSurvivalResults and save");
    Vnk::submitSurvival();
    SaveManager::saveSurvivalStats();
    saveEarnings();
    after(15, guard([this] { displayResultButtons(false); }));
}

void Game::displayResultButtons(bool failed)
{
    Screens::gameWonButtons().hide();
    Screens::gameFailedButtons().hide();
    Screens::gameFailedButtons().child("headline").setVisible(Arena::running() || Challenge::running());
    // Survival gets the failed set even though it passes false, while a challenge, which passes
    // false too, gets the won set.
    _offer(failed || Survival::running() ? Screens::gameFailedButtons() : Screens::gameWonButtons());
}

void Game::_displayContinueButtons()
{
    Screen& buttons = Screens::gameContinueButtons();
    buttons.text("continueText").setText("Continue ? (" + std::to_string(_continueCredit) + " remaining)");
    _offer(buttons);
}

void Game::_offer(Screen& buttons)
{
    buttons.show();
    buttons.slide(0, 80);
    Sounds::openChest().read(0.15);
    Global::stage().listen(Event::KEY_DOWN, {this, &Game::_pressResultKey}, RESULT_KEY_PRIORITY);
}

void Game::_pressResultKey(const Event& event)
{
    // A Space still held down from play is not an answer. The listener stays on, so a fresh press
    // counts after the release; until then Enter is refused as well.
    if ((event.keyCode != Keys::enter && event.keyCode != Keys::space) || Keys::spaceHold())
        return;
    // Dropped before acting, so a second press cannot start another run on top of the first.
    Global::stage().unlisten(Event::KEY_DOWN, {this, &Game::_pressResultKey});

    // A living hero goes to the map in every mode. For a dead one the mode flags decide, and the
    // continue screen is looked at only when no special mode runs.
    if (!prowler().dead())
        Menu::clickMap();
    else if (Arena::running())
        restartArena();
    else if (Survival::running())
        restartSurvival();
    else if (Challenge::running())
        restartChallenge();
    else if (Screens::gameContinueButtons().isVisible())
        start(false, true);
    else
        restart(true);
}

} // namespace thornvale
