/*
 * Watches a clip on each frame while it is on the display, and halts it and reports once it stands
 * on its last frame. The watch starts with the added event and ends with the removed one. How the
 * clip goes on after a pause is left to the subclasses.
 */
#include "kit/animations/AnimationOnce.h"

#include "kit/animations/AnimationEvent.h"

namespace thornvale {

void AnimationOnce::init()
{
    PauseObject::init();
    listen(Event::ADDED, {this, &AnimationOnce::_watchEnd});
    listen(Event::REMOVED, {this, &AnimationOnce::_leave});
}

void AnimationOnce::_watchEnd()
{
    onFrame(&AnimationOnce::_checkEnd);
}

void AnimationOnce::_checkEnd()
{
    if (!onLastFrame())
        return;
    stop();
    // The hook may take the clip off the display, as AnimationPlay does; the event still goes out
    // afterwards.
    _reachEnd();
    send(AnimationEvent::COMPLETE);
}

void AnimationOnce::_leave()
{
    stop();
    offFrame(&AnimationOnce::_checkEnd);
}

} // namespace thornvale
