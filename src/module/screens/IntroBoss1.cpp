/*
 * Plays the footsteps, a sword stroke at frame 385 and the announcement of the fight from 405 to
 * 437.
 */
#include "module/screens/IntroBoss1.h"

#include "module/screens/Cues.h"
#include "module/system/Sounds.h"

namespace thornvale {

namespace {

constexpr int STEPS[] = {29, 38, 47, 166, 176, 186};
constexpr Cue SOUNDS[] = {{385, Sounds::atkSword1, 0.5}};

} // namespace

void IntroBoss1::_cue(int frame)
{
    Cues::footsteps(STEPS, frame);
    Cues::sounds(SOUNDS, frame);
    Cues::battle(405, 437, frame);
}

} // namespace thornvale
