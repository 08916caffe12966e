/*
 * Stops a statue clip on a frame that is drawn at random during a run and fixed otherwise.
 */
#include "module/chunks/StatueFigure.h"

#include "kit/utils/Maths.h"
#include "module/Main.h"
#include "module/game/Game.h"

namespace thornvale {

void StatueFigure::init()
{
    Clip::init();
    pickVariant(*this);
}

void StatueFigure::pickVariant(Clip& clip)
{
    // With 5 frames the draw gives 1 to 4.
    clip.stopAt(Main::game().running() ? 1 + Maths::randInt(clip.totalFrames() - 1) : 1);
}

} // namespace thornvale
