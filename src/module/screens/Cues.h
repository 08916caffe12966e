#pragma once

#include <span>

namespace thornvale {

class SoundMax;

/// A sound that a timeline plays on coming to a frame.
struct Cue {
    int frame;
    SoundMax& (*sound)();
    double volume = 1;
    int startMs = 0;
};

/// The cues that the cutscenes share. Each plays whatever falls on `frame`.
class Cues {
public:
    static void sounds(std::span<const Cue> cues, int frame);
    static void footsteps(std::span<const int> steps, int frame);
    /// The logo falls on its chains from `start`, and bounces once.
    static void chainDrop(int start, int frame);
    /// The drums and the clash that announce a fight, from `start` until all falls silent at `end`.
    static void battle(int start, int end, int frame);
};

} // namespace thornvale
