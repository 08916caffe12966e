#pragma once

#include <cstdint>

namespace thornvale {

class Harness;

/// The controls that are held during one move of the autopilot.
using Held = std::uint8_t;

enum Control : Held { FORWARDS = 1, BACKWARDS = 2, JUMP = 4, DROP = 8, SLIDE = 16, THROW = 32 };

/// The autopilot's hands: they act through key and pointer events alone.
class Controls {
public:
    /// No player changes keys faster than this.
    static constexpr int FRAMES_A_MOVE = 4;

    explicit Controls(Harness& game) : _game(game) {}

    void hold(Held held);
    /// Holds the controls for one move, then sits out whatever has interrupted the run.
    void play(Held held);
    /// Closes pop-ups and skips cutscenes until the run goes on or is over.
    void sitOut();

    static bool runIsOver();

private:
    /// Lets the frames go by that keep one change of keys FRAMES_A_MOVE after the last.
    void _waitForHands();
    /// A key that closes something, held as long as a move.
    void _press(int code);

    Harness& _game;
    Held _held = 0;
    std::int64_t _lastChange = 0;
};

} // namespace thornvale
