/*
 * Plays the steps, the spell sounds and the fight announcement of this cutscene, then silences
 * them at its last cue.
 */
#include "module/screens/IntroBoss3.h"

#include "module/screens/Cues.h"
#include "module/system/Sounds.h"

namespace thornvale {

namespace {

constexpr int END = 478;

constexpr int STEPS[] = {6, 17, 29, 41, 52, 64, 348, 351, 358};
constexpr Cue SOUNDS[] = {
    {69, Sounds::dodgeGasp, 0.5},   {222, Sounds::tsoing, 0.55},   {364, Sounds::teleport, 0.8},
    {365, Sounds::swordEchoe, 0.5}, {394, Sounds::loadMagic, 0.2}, {425, Sounds::swooshLarge, 0.5},
    {433, Sounds::burning, 0.12},   {433, Sounds::atkMagic2},
};

} // namespace

void IntroBoss3::_cue(int frame)
{
    Cues::footsteps(STEPS, frame);
    Cues::sounds(SOUNDS, frame);
    Cues::battle(446, END, frame);
    // The burning sound starts at 433 from the table, and Cues::battle() doesn't stop it by name.
    if (frame == END)
        Sounds::burning().stop();
}

} // namespace thornvale
