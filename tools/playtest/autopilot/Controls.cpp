/*
 * Turns sets of held controls into key events, stepping the game as it goes. play() changes the
 * keys, runs one move and then clears away a pause. hold() and _press() share _lastChange, which
 * keeps changes of keys at least FRAMES_A_MOVE apart.
 */
#include "playtest/autopilot/Controls.h"

#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Arena.h"
#include "module/game/Game.h"
#include "module/system/Keys.h"
#include "platform/core/Clock.h"
#include "platform/host/Input.h"
#include "playtest/Harness.h"

namespace thornvale {
namespace {

constexpr std::pair<Control, int (*)()> BINDINGS[] = {
    {FORWARDS, Keys::right}, {BACKWARDS, Keys::left}, {JUMP, Keys::up},
    {DROP, Keys::down},      {SLIDE, Keys::slide},    {THROW, Keys::proj},
};

/// Longer than any cutscene, should it be impossible to skip.
constexpr int LONGEST_INTERRUPTION = 1500;
constexpr int TIME_TO_READ = 20;

} // namespace

void Controls::hold(Held held)
{
    if (held == _held)
        return;
    _waitForHands();
    // The exclusive or leaves the controls that differ: going from 1 to 5 sends a press of JUMP
    // alone.
    for (const auto& [control, keyCode] : BINDINGS)
        if ((held ^ _held) & control)
            _game.key(keyCode(), held & control);
    _held = held;
    _lastChange = Clock::frame();
}

void Controls::_waitForHands()
{
    // A last change at frame 100 and a call at 101 give 3 frames of waiting.
    if (const std::int64_t early = _lastChange + FRAMES_A_MOVE - Clock::frame(); early > 0)
        _game.step(static_cast<int>(early));
}

void Controls::_press(int code)
{
    _waitForHands();
    _game.key(code, true);
    _game.step(FRAMES_A_MOVE);
    _game.key(code, false);
    _lastChange = Clock::frame();
}

void Controls::play(Held held)
{
    hold(held);
    _game.step(FRAMES_A_MOVE);
    sitOut();
}

void Controls::sitOut()
{
    // Makes at most 75 rounds; frames spent pressing keys are not counted.
    for (int waited = 0; Main::game().gamePaused() && waited < LONGEST_INTERRUPTION; waited += TIME_TO_READ) {
        if (_game.stepUntil([] { return !Main::game().gamePaused(); }, TIME_TO_READ))
            return;
        // The run's keys are released here, and the next play() presses them afresh.
        hold(0);
        if (_game.shows("newItem"))
            _press(Keys::enter);
        else if (_game.shows("pause"))
            _press(Keys::pause);
        else if (!_game.click("ButtonKeysArrows"))
            _game.click("ButtonSkip");
        _game.leave();
    }
}

bool Controls::runIsOver()
{
    // A won arena is never stopped: the hero is only locked in his finishing blow.
    const Game& game = Main::game();
    return !game.running() || (Arena::running() && game.prowler().locked());
}

} // namespace thornvale
