/*
 * Times the footsteps, bombs and fight announcement of this cutscene, and shakes the picture with
 * the explosion. The last steps still fall after the battle sounds have begun at 276.
 */
#include "module/screens/IntroBoss2.h"

#include "kit/effects/Effects.h"
#include "module/screens/Cues.h"
#include "module/system/Sounds.h"

namespace thornvale {

namespace {

// Shared by the sound table and the shake, so that both move together.
constexpr int EXPLOSION = 153;

constexpr int STEPS[] = {32, 42, 53, 65, 77, 88, 99, 111, 123, 253, 259, 266, 273, 280, 287, 294, 301};
constexpr Cue SOUNDS[] = {
    {115, Sounds::bombFall, 2},
    {EXPLOSION, Sounds::bombHit, 2.5},
    {169, Sounds::atkDefault, 0.4},
    {230, Sounds::bombFall, 2.5},
};

} // namespace

void IntroBoss2::_cue(int frame)
{
    Cues::footsteps(STEPS, frame);
    Cues::sounds(SOUNDS, frame);
    Cues::battle(276, 308, frame);
    if (frame == EXPLOSION)
        Effects::shake(*this, 15, 0, 0, 0, 12);
}

} // namespace thornvale
