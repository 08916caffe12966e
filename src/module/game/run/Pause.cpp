/*
 * Halts and restarts a run, switching the core and the managers together. A pause event leads to
 * pause() or, when the game is already paused, to resumeCd(), which shows a countdown before it
 * calls resume(). SequenceManager calls resume() directly, without a countdown, for the boss and
 * the loot.
 */
#include "module/game/Game.h"

#include "module/game/Arena.h"
#include "module/game/Challenge.h"
#include "module/game/GlimonsManager.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Screens.h"
#include "module/system/Sounds.h"
#include "module/system/ZonesStats.h"

namespace thornvale {

namespace {

constexpr int COUNTDOWN_FRAMES = 36;

} // namespace

void Game::pause(bool displayPauseScreen)
{
    GameCore::pause(displayPauseScreen);
    if (displayPauseScreen)
        _showPauseScreens();
    HudManager::pause();
    ScrollingManager::pause();
    SequenceManager::pause();
    GlimonsManager::pause();
}

void Game::_showPauseScreens()
{
    Screens::pause().show(nullptr, 0, 0, true, 0.3);
    Screens::pause().playFrom(2);
    Sounds::openChest().read(0.14);
    // The prisoners and missions belong to the campaign zones, so the other modes and the tutorial
    // stop at the plain pause screen.
    if (Arena::running() || Challenge::running() || Survival::running() || SequenceManager::inTuto())
        return;

    Screen& goals = Screens::missionsPause();
    goals.show();
    goals.slide(-300, 0, 0.16);
    const int zone = SequenceManager::zone();
    ZonesStats::displayPrisoners(ZonesStats::prisoners(), zone, goals.clip("prisoners"));
    ZonesStats::displayMissions(ZonesStats::missions(), zone, goals.clip("missions"), true, true);
}

void Game::_pressPause(const Event& event)
{
    if (!_togglesPause(event))
        return;
    if (gamePaused())
        resumeCd();
    else
        pause();
}

void Game::resumeCd()
{
    // The game still counts as paused during the countdown, so a second press let through would
    // land here again and schedule another resume().
    setPauseLocked(true);
    Screens::confirmation().hide();
    Screens::options().hide();
    Screens::pause().hide();
    Screens::missionsPause().hide();
    Screens::countdown().playFrom(2);
    Screens::countdown().show(nullptr, 400, 300);
    after(COUNTDOWN_FRAMES, callback(&Game::resume));
}

void Game::resume()
{
    GameCore::resume();
    // Lifts not only the lock of resumeCd() but also those of _approachBoss() and defeatBoss(),
    // when createBoss() and createLoot() call this.
    setPauseLocked(false);
    Screens::countdown().hide();
    HudManager::resume();
    ScrollingManager::resume();
    SequenceManager::resume();
    GlimonsManager::resume();
}

} // namespace thornvale
