/*
 * Starts at the given intensity and takes an equal share off the alpha on each frame until none is
 * left.
 */
#include "kit/effects/FlashScreen.h"

namespace thornvale {

void FlashScreen::init(Container& container, double intensity, int durationF)
{
    Clip::init();
    container.addChild(*this);
    setAlpha(intensity);
    // An intensity of 0.8 over 20 frames loses 0.04 a frame.
    _decrease = intensity / durationF;
    onFrame(&FlashScreen::_manage);
    listen(Event::REMOVED, {this, &FlashScreen::_leave});
}

void FlashScreen::_manage()
{
    // The frame that uses up the alpha leaves the clip in place, and the next one removes it.
    if (alpha() > 0)
        setAlpha(alpha() - _decrease);
    else
        remove();
}

void FlashScreen::_leave()
{
    offFrame(&FlashScreen::_manage);
}

} // namespace thornvale
