/*
 * Holds a clip on its first frame from init on, and after a pause moves it again only if it stood
 * between its first and last frames.
 */
#include "kit/animations/AnimationStop.h"

namespace thornvale {

void AnimationStop::init()
{
    AnimationOnce::init();
    stop();
}

void AnimationStop::_resume()
{
    if (!onFirstFrame() && !onLastFrame())
        play();
}

} // namespace thornvale
