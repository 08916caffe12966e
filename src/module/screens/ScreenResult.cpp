/*
 * Plays the chains at the frame given by the derived class and the clang five later: 38 and 43
 * after a game, 22 and 27 after a challenge.
 */
#include "module/screens/ScreenResult.h"

#include "module/system/Sounds.h"

namespace thornvale {

namespace {

constexpr int FRAMES_TO_CLANG = 5;

} // namespace

void ScreenResult::_cue(int frame)
{
    if (frame == _chainsFrame)
        Sounds::chains().read(0.4, 700);
    else if (frame == _chainsFrame + FRAMES_TO_CLANG)
        Sounds::clang().read(0.25, 10);
}

} // namespace thornvale
