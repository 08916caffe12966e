/*
 * Turns frame numbers into sounds for the cutscenes. The functions keep no state and compare
 * frames for equality, so a sound plays each time its exact frame is passed in and not at all if
 * that frame is skipped.
 */
#include "module/screens/Cues.h"

#include "kit/utils/Maths.h"
#include "module/system/Sounds.h"

#include <algorithm>

namespace thornvale {

namespace {

/// Walking uses only the first of the footstep sounds.
constexpr int WALKING_STEPS = 3;

constexpr Cue CHAIN_DROP[] = {
    {0, Sounds::chains, 0.4, 700},
    {5, Sounds::clang, 0.25, 10},
    {10, Sounds::chains, 0.1, 700},
    {12, Sounds::clang, 0.05, 50},
};

} // namespace

void Cues::sounds(std::span<const Cue> cues, int frame)
{
    // The loop doesn't stop at a match, because several cues may share a frame.
    for (const Cue& cue : cues)
        if (cue.frame == frame)
            cue.sound().read(cue.volume, cue.startMs);
}

void Cues::footsteps(std::span<const int> steps, int frame)
{
    if (std::ranges::find(steps, frame) == steps.end())
        return;
    SoundMax& step = Sounds::FOOTS[Maths::randInt(WALKING_STEPS)];
    step.read(0.04 + Maths::rand(0.04));
}

void Cues::chainDrop(int start, int frame)
{
    // The table counts from the start of the fall: with start 118, frame 123 becomes 5 and plays
    // the first clang. Earlier frames turn negative and match nothing.
    sounds(CHAIN_DROP, frame - start);
}

void Cues::battle(int start, int end, int frame)
{
    if (frame == start) {
        Sounds::battleStart().read();
        Sounds::battleClash().read(0.5);
    } else if (frame == end) {
        Sounds::battleStart().stop();
        Sounds::battleClash().stop();
        Sounds::stopMusics();
    }
}

} // namespace thornvale
