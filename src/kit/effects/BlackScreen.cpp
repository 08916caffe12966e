/*
 * Puts itself on the stage, at once or after a delay, and tweens its alpha. A frame handler,
 * started later by _watchEnd, removes it when the alpha stands at 0 or 1.
 */
#include "kit/effects/BlackScreen.h"

#include "kit/system/Global.h"
#include "kit/utils/TweenPause.h"

namespace thornvale {

void BlackScreen::init(double toAlpha, int durationF, int delayF, Callback function)
{
    Clip::init();
    // With a delayF of 5 the screen joins the stage after 4 frames, the tween gets a delay of 5,
    // and the end check starts after 6.
    if (delayF == 0)
        Global::stage().addChild(*this);
    else
        delayedCall(frames(delayF - 1), [self = ref(this)] { Global::stage().addChild(self); });

    // A fade to black has to start clear; for other targets the clip keeps the alpha it has.
    if (toAlpha == 1)
        setAlpha(0);
    _tween = make<TweenPause>(tween(*this, frames(durationF))
                                  .to(Prop::alpha, toAlpha)
                                  .delay(delayF)
                                  .onComplete(std::move(function)));
    // Only once the alpha has left its start value, which would count as an end.
    delayedCall(frames(delayF + 1), callback(&BlackScreen::_watchEnd));
    listen(Event::REMOVED, {this, &BlackScreen::_leave});
}

void BlackScreen::destroy()
{
    if (!onStage())
        return;
    _tween->stop();
    // The delayed _watchEnd may still be due, and this flag keeps it from hooking a frame handler
    // to a screen already removed.
    _destroyed = true;
    remove();
}

void BlackScreen::_watchEnd()
{
    if (!_destroyed)
        onFrame(&BlackScreen::_checkEnd);
}

void BlackScreen::_checkEnd()
{
    if (alpha() == 0 || alpha() == 1)
        remove();
}

void BlackScreen::_leave()
{
    offFrame(&BlackScreen::_checkEnd);
}

} // namespace thornvale
