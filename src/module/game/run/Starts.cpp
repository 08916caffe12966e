/*
 * Starts, stops and restarts the four ways to play: zone, arena, challenge and survival. Each
 * start sets the mode flags and readies the run's counters before GameCore::start, then starts
 * just the managers that its mode needs. The way out is end, which runs stop, hides the HUD and
 * drops the result key, and each restart method is end followed by the matching start with true.
 */
#include "module/game/Game.h"

#include "kit/effects/CloudsGenerator.h"
#include "kit/system/Global.h"
#include "module/events/ShellEvent.h"
#include "module/game/Arena.h"
#include "module/game/BonusManager.h"
#include "module/game/Challenge.h"
#include "module/game/GlimonsManager.h"
#include "module/game/NpcGenerator.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Screens.h"
#include "module/system/ArenaStats.h"
#include "module/system/ChallengesStats.h"
#include "module/system/GATracking.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "module/system/SurvivalStats.h"
#include "module/system/ZonesStats.h"
#include "platform/core/Log.h"

namespace thornvale {

namespace {

/// Every mode asks for the touch buttons: a zone result may have hidden them.
void announce(const std::string& step, const std::string& played)
{
    Global::stage().send(ShellEvent::SHOW_CONTROL);
    Log::trace("GAME => " + step);
    GATracking::trackEvent("Play", played);
}

} // namespace

// A continued run spends one credit and keeps its counters and the zone's temporary stats. A start
// that is not continued, a restart included, refills the credits and clears the counters.
void Game::start(bool restart, bool continued)
{
    announce("start", "Level " + std::to_string(SequenceManager::zone()));
    if (continued) {
        // Taken when the run resumes, so the number that _displayContinueButtons shows still
        // includes the credit about to be spent.
        --_continueCredit;
    } else {
        _continueCredit = CONTINUE_CREDITS;
        StatsManager::game().resetAll();
        ZonesStats::updateTemp();
    }
    // Set ahead of the core and the managers, so that whatever they start sees the new mode and
    // not the previous one.
    _setRunning(false, false, false);
    GameCore::start(restart, continued);

    Sounds::stopFxLoop();
    CloudsGenerator::start(cloudAllowed());
    HudManager::start(continued);
    NpcGenerator::start();
    ScrollingManager::start(continued);
    SequenceManager::start(continued);
    GlimonsManager::start(continued);
    BonusManager::start();
}

void Game::startArena(bool restart)
{
    announce("startArena", "Arena " + std::to_string(Arena::current()));
    // Marked and saved before play begins, so the arena counts as played even if the run is
    // abandoned.
    ArenaStats::setStatus(Arena::current(), Status::PLAYED);
    SaveManager::saveArenaStats();
    _setRunning(true, false, false);
    StatsManager::game().resetAll();
    ArenaStats::updateTemp();
    GameCore::start(restart);

    CloudsGenerator::start(cloudAllowed());
    HudManager::start();
    ScrollingManager::start();
    // Nothing is earned here, but the HUD would go on showing the last run's glimons.
    GlimonsManager::start();
    Arena::start();
}

void Game::startChallenge(bool restart)
{
    announce("startChallenge", "Challenge " + std::to_string(Challenge::current()));
    ChallengesStats::setStatus(Challenge::current(), Status::PLAYED);
    SaveManager::saveChallengesStats();
    _setRunning(false, true, false);
    StatsManager::game().resetAll();
    ChallengesStats::updateTemp();
    GameCore::start(restart);

    Challenge::reset();
    CloudsGenerator::start(cloudAllowed());
    HudManager::start();
    ScrollingManager::start();
    SequenceManager::start();
}

void Game::startSurvival(bool restart)
{
    announce("startSurvival", "Survival");
    // Survival borrows zone 1 and overwrites the current zone. As start reads the zone without
    // setting it, a zone run afterwards needs its zone chosen again.
    SequenceManager::setZone(1);
    _setRunning(false, false, true);
    StatsManager::game().resetAll();
    Survival::reset();
    SurvivalStats::updateTemp();
    GameCore::start(restart);

    CloudsGenerator::start(cloudAllowed());
    HudManager::start();
    NpcGenerator::start();
    ScrollingManager::start();
    SequenceManager::start();
    GlimonsManager::start();
    BonusManager::start();
}

// Writes all three flags, which is how the previous mode gets cleared. Hardcore mode goes off here
// even for survival, so it has to be turned on after startSurvival has made this call; EnemyBox
// reads it when a box has its first frame.
void Game::_setRunning(bool arena, bool challenge, bool survival)
{
    Arena::setRunning(arena);
    Challenge::setRunning(challenge);
    Survival::setRunning(survival);
    Survival::setHardcoreMode(false);
}

// Stops the same set of managers in every mode, including those that the mode did not start, such
// as NpcGenerator after an arena.
void Game::stop()
{
    Log::trace("GAME => stop");
    _cancelPending();
    GameCore::stop();
    Sounds::stopMusics();
    CloudsGenerator::stop();
    HudManager::stop();
    NpcGenerator::stop();
    ScrollingManager::endSlowly();
    SequenceManager::stop();
    GlimonsManager::stop();
    BonusManager::stop();
}

void Game::end(bool resetStats)
{
    Log::trace("GAME => end");
    if (resetStats) {
        Log::trace(" ==> Reset Zone Data");
        ZonesStats::resetToTemp();
    }
    stop();
    Screens::hud().hide();
    // The result buttons may still be waiting when the run is ended some other way. Without this,
    // their Enter or Space would act in the middle of the next run.
    Global::stage().unlisten(Event::KEY_DOWN, {this, &Game::_pressResultKey});
}

// The order matters: end calls resetToTemp if asked, and only then does start call updateTemp, so
// the new temporary stats are not taken while the lost run's are still in place.
void Game::restart(bool resetStats)
{
    end(resetStats);
    start(true);
}

void Game::restartArena()
{
    end();
    startArena(true);
}

void Game::restartChallenge()
{
    end();
    startChallenge(true);
}

void Game::restartSurvival()
{
    end();
    startSurvival(true);
}

} // namespace thornvale
