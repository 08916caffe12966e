/*
 * Ticks at frames 2, 14 and 26, once for each number.
 */
#include "module/screens/ScreenCountdown.h"

#include "module/system/Sounds.h"

namespace thornvale {

void ScreenCountdown::_cue(int frame)
{
    if (frame == 2 || frame == 14 || frame == 26)
        Sounds::typeLetter().read(0.8);
}

} // namespace thornvale
