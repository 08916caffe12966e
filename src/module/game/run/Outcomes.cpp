/*
 * Handles how a run ends and leads on to the matching screen. _lose() sorts the defeats by mode,
 * while win(), winChallenge() and endTuto() close a success. A beaten boss takes a longer way:
 * defeatBoss() halts the world, and 90 frames later displayVictory() leads to the arena's buttons
 * or to the outro cutscene. completeZone() wins the zone in the campaign but lets a survival run
 * go on.
 */
#include "module/game/Game.h"

#include "kit/effects/BlackScreen.h"
#include "kit/effects/Effects.h"
#include "kit/interfaces/InterfaceEvent.h"
#include "kit/system/Global.h"
#include "module/characters/Prowler.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Arena.h"
#include "module/game/Challenge.h"
#include "module/game/CutsceneManager.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/ChallengeResult.h"
#include "module/interfaces/GameResult.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/SurvivalResult.h"
#include "module/system/ArenaStats.h"
#include "module/system/GATracking.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "module/system/ZonesStats.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

// Each letter's delay is 4 more than the one before, so the eighth starts 28 after the first. The
// two axes are separate tweens because each has its own duration and easing. The screen must have
// a child for each name in the list.
void flyLettersIn(const Screen& screen, int delay)
{
    for (const char* name : {"v", "i", "c", "t", "o", "r", "yy", "ex"}) {
        Node& letter = screen.child(name);
        tween(letter, frames(45)).from(Prop::x, 1000).ease(Ease::backOut).delay(delay);
        tween(letter, frames(60)).from(Prop::y, 0).ease(Ease::elasticOut).delay(delay);
        delay += 4;
    }
}

} // namespace

// The first two cases return early, which also keeps the defeat music from playing over a won
// challenge or a restarted tutorial.
void Game::_lose()
{
    Log::trace("GAME => lose");
    GameCore::_lose();
    Effects::shake(Global::main(), 1.2, 0, 0, -5, 16);

    // An infinite challenge has no last chunk, so a fall is its regular end and counts as a win; a
    // finite one goes on to the buttons below.
    if (Challenge::running() && Challenge::infinite()) {
        winChallenge();
        return;
    }
    if (SequenceManager::inTuto()) {
        GATracking::trackEvent("Defeat", "Tutorial");
        after(55, guard([this] { start(true); }));
        return;
    }

    const std::string zone = std::to_string(SequenceManager::zone());
    if (Arena::running() || Challenge::running()) {
        after(30, guard([this] { displayResultButtons(true); }));
    } else if (Survival::running()) {
        StatsManager::storeSurvivalZone();
        _displayResult(&Screens::survivalResult(), 40, SurvivalResult::display);
    } else if (SequenceManager::inBossFight() && _continueCredit > 0) {
        GATracking::trackEvent("Defeat", "Boss " + zone);
        after(40, callback(&Game::_displayContinueButtons));
    } else {
        GATracking::trackEvent("Defeat", "Level " + zone);
        _displayResult(&Screens::gameResult(), 40, GameResult::display);
    }
    Sounds::playLoseMusic();
}

// Called when a finite challenge runs out of chunks, and by _lose() for an infinite one.
void Game::winChallenge()
{
    Log::trace("GAME => winChallenge");
    GATracking::trackEvent("Win", "Challenge " + std::to_string(Challenge::current()));
    stop();
    Sounds::playWinChallenge();
    _displayResult(&Screens::challengeResult(), 20, ChallengeResult::display);
    prowler().send(CharacterEvent::WIN);
}

void Game::completeZone()
{
    if (!Survival::running()) {
        win();
        return;
    }
    // SequenceManager::update() refills the bag by zone number, so Survival::update() must have
    // set the new one by now. The music started here replaces the one that createDive() faded
    // down.
    ScrollingManager::update();
    SequenceManager::update();
    Screens::hud().show();
    Sounds::playGameMusic();
    setPauseLocked(false);
}

// Closes a campaign zone, from completeZone() after a dive or from the loot timer of
// SequenceManager after a boss.
void Game::win()
{
    Log::trace("GAME => win");
    GATracking::trackEvent("Win", "Level " + std::to_string(SequenceManager::zone()));
    GameCore::win();
    ZonesStats::completeLevel();
    _displayResult(&Screens::gameResult(), 40, GameResult::display);
    prowler().send(CharacterEvent::WIN);
}

void Game::defeatBoss()
{
    // A boss can still be finished off just after the hero has fallen; the loss stands.
    if (!running())
        return;
    prowler().killBoss();
    // Halts only the scrolling, not the whole game. The pause lock below then holds until a
    // Game::resume(), such as the one in createLoot().
    ScrollingManager::pause();
    Sounds::stopMusics();
    setPauseLocked(true);
    after(90, callback(&Game::displayVictory));
}

void Game::displayVictory()
{
    // The last arena has its own screen, and its delay of 60 shifts what follows: completeLevel()
    // gets 105 instead of 45, and the buttons come at 180 instead of 120.
    const bool lastArena = Arena::running() && Arena::current() == ArenaStats::NB_ARENA;
    Screen& screen = lastArena ? Screens::arenaComplete() : Screens::victory();
    const int delay = lastArena ? 60 : 0;
    Sounds::playVictory();
    if (lastArena) {
        Sounds::playSuccess();
        screen.playFrom(2);
    }
    screen.show(nullptr, 0, 0, true, 0.5);
    screen.child("medal").setAlpha(0);
    flyLettersIn(screen, delay);

    if (Arena::running()) {
        ArenaStats::completeLevel(45 + delay);
        _displayResult(nullptr, 120 + delay, guard([this] { displayResultButtons(); }));
    } else {
        // A campaign boss gets no result here: the outro comes first, and win() is called only
        // after the loot.
        make<BlackScreen>(1, 20, 135, CutsceneManager::startOutroBoss);
    }
}

void Game::endTuto()
{
    Log::trace("GAME => end tuto");
    stop();
    Sounds::success1().read(0.3);
    // Completed before the two saves, so that they store the finished tutorial.
    ZonesStats::completeLevel();
    SaveManager::saveStats();
    SaveManager::saveZoneStats();

    Screen& notice = Screens::controlsAlert();
    notice.show(nullptr, 0, 0, true, 0.5);
    notice.slide(0, -400, 0.5, 0, 1);
    prowler().send(CharacterEvent::WIN);
    notice.listen(InterfaceEvent::SCREEN_HIDE, {this, &Game::_leaveTuto});
}

void Game::_leaveTuto()
{
    // Must name the same object and method as in endTuto(). If the listener stayed, the next
    // hiding of this notice would lead back to the map again.
    Screens::controlsAlert().unlisten(InterfaceEvent::SCREEN_HIDE, {this, &Game::_leaveTuto});
    Menu::backToMap(false, true);
}

} // namespace thornvale
