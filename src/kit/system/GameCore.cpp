/*
 * Runs a game through start, pause, resume and stop by setting a few flags and announcing each
 * change on the stage. Starting clears the scene, resets the flags and registers four stage
 * listeners before the start event goes out; stopping sends the stop event and then removes the
 * same four. In between the stage drives the run: a loss event stops it, a lost focus pauses it,
 * and a fresh press of a pause key toggles the pause unless it is locked.
 */
#include "kit/system/GameCore.h"

#include "kit/system/GameHooks.h"
#include "kit/system/Global.h"
#include "kit/system/Settings.h"
#include "kit/system/SystemEvent.h"
#include "kit/utils/Service.h"

namespace thornvale {

void GameCore::start(bool /*restart*/, bool /*continued*/)
{
    _initialize();
    Global::stage().send(SystemEvent::GAME_START);
}

void GameCore::stop()
{
    _running = false;
    _gamePaused = false;
    GameHooks::current().enableKeys(false);

    Stage& stage = Global::stage();
    stage.send(SystemEvent::GAME_STOP);
    stage.unlisten(Event::ACTIVATE, {this, &GameCore::activate});
    stage.unlisten(Event::DEACTIVATE, {this, &GameCore::deactivate});
    stage.unlisten(SystemEvent::GAME_LOST, {this, &GameCore::_lose});
    stage.unlisten(Event::KEY_DOWN, {this, &GameCore::_pressPause});
}

void GameCore::pause(bool /*displayPauseScreen*/)
{
    // Set before the event is sent, so a listener that reads gamePaused() sees the new state.
    _gamePaused = true;
    // Touches the stage alone and not the saved option, which is how resume() can put the player's
    // own setting back.
    Settings::bestQuality();
    Global::stage().send(SystemEvent::GAME_PAUSED);
}

void GameCore::resume()
{
    _gamePaused = false;
    Settings::applyQuality();
    Global::stage().send(SystemEvent::GAME_RESUMED);
}

void GameCore::win()
{
    stop();
}

void GameCore::deactivate()
{
    // Without the first test a focus loss during a pause would send GAME_PAUSED a second time.
    if (!_gamePaused && !_pauseLocked)
        pause();
}

void GameCore::_initialize()
{
    _addGraphics();
    _running = true;
    _gamePaused = false;
    _pauseLocked = false;
    // A shake may have left it displaced.
    Global::main().setPosition(0, 0);
    GameHooks::current().enableKeys(true);
    Settings::applyQuality();

    Stage& stage = Global::stage();
    stage.listen(Event::ACTIVATE, {this, &GameCore::activate});
    stage.listen(Event::DEACTIVATE, {this, &GameCore::deactivate});
    stage.listen(SystemEvent::GAME_LOST, {this, &GameCore::_lose});
    // Ahead of the held-key flags, which is how a fresh press is told from a key repeat.
    stage.listen(Event::KEY_DOWN, {this, &GameCore::_pressPause}, 1);
}

void GameCore::_addGraphics()
{
    Service::cleanContainer(Global::main(), 0);
    Service::cleanContainer(Global::stage(), 1);
}

void GameCore::_lose()
{
    stop();
}

void GameCore::_pressPause(const Event& event)
{
    if (!_togglesPause(event))
        return;
    if (_gamePaused)
        resume();
    else
        pause();
}

bool GameCore::_togglesPause(const Event& event) const
{
    return !_pauseLocked && GameHooks::current().isPausePress(event.keyCode);
}

} // namespace thornvale
