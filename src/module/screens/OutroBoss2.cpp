/*
 * Plays the two goblin speeches and then the kick at frame 290, all from one table.
 */
#include "module/screens/OutroBoss2.h"

#include "module/screens/Cues.h"
#include "module/system/Sounds.h"

namespace thornvale {

namespace {

constexpr Cue SOUNDS[] = {{58, Sounds::goblinTalk}, {174, Sounds::goblinTalk2}, {290, Sounds::atkFoot}};

} // namespace

void OutroBoss2::_cue(int frame)
{
    Cues::sounds(SOUNDS, frame);
}

} // namespace thornvale
