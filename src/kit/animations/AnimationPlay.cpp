/*
 * Adds to the play-once clip a resume that leaves a finished clip resting at its end, and an
 * optional removal on the last frame.
 */
#include "kit/animations/AnimationPlay.h"

namespace thornvale {

void AnimationPlay::describe(Parameters<AnimationPlay>& parameters)
{
    parameters.add("removeWhenEnd", &AnimationPlay::setRemoveWhenEnd);
}

void AnimationPlay::_resume()
{
    if (!onLastFrame())
        play();
}

void AnimationPlay::_reachEnd()
{
    if (_removeWhenEnd)
        remove();
}

} // namespace thornvale
