/*
 * Plays one throw sound at frame 26, starting 50 milliseconds in.
 */
#include "module/screens/ScreenNewSkill.h"

#include "module/system/Sounds.h"

namespace thornvale {

void ScreenNewSkill::_cue(int frame)
{
    if (frame == 26)
        Sounds::throwHeavy().read(0.25, 50);
}

} // namespace thornvale
