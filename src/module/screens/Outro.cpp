/*
 * Scores the ending from two sides: the tables play the single sounds, while the switch handles
 * loops and music that have to be started, faded or stopped. A looping crowd runs from frame 1
 * until the cheers replace it.
 */
#include "module/screens/Outro.h"

#include "module/screens/Cues.h"
#include "module/system/Sounds.h"

namespace thornvale {

namespace {

constexpr int STEPS[] = {69, 81, 93, 105, 117, 129, 141, 153, 156, 159, 171};
constexpr Cue SOUNDS[] = {
    {196, Sounds::prisonerThanks},  {293, Sounds::crowdCheers, 0.5}, {489, Sounds::projStick},
    {489, Sounds::atkDefault, 0.6}, {496, Sounds::chains, 0.5, 700}, {498, Sounds::clang, 0.2, 50},
};

} // namespace

void Outro::_cue(int frame)
{
    Cues::footsteps(STEPS, frame);
    Cues::sounds(SOUNDS, frame);
    // Sounds at 378, 383, 388 and 390; the chains at 496 and 498 are separate cues.
    Cues::chainDrop(378, frame);
    switch (frame) {
    case 1:
        Sounds::crowd().read(0.4, 0, SoundMax::FOREVER, false);
        Sounds::crowd().fade(3, 0, 0.4);
        break;
    case 58: Sounds::playEndMusic(); break;
    case 293:
        Sounds::playSuccess();
        // The loop would otherwise go on under the cheers, which the table starts at this frame.
        Sounds::crowd().stop();
        break;
    case 444:
        Sounds::projFly().read(0.8, 0, SoundMax::FOREVER);
        Sounds::projFly().fade(1.5, 0, 0.8, true);
        break;
    case 553: Sounds::fadeEndMusic(); break;
    }
}

} // namespace thornvale
