/*
 * Plays the shared chain drop from frame 10 to 22.
 */
#include "module/screens/titleAnime.h"

#include "module/screens/Cues.h"

namespace thornvale {

void titleAnime::_cue(int frame)
{
    Cues::chainDrop(10, frame);
}

} // namespace thornvale
