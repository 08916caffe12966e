/*
 * Puts a screen on a container, with or without a backdrop, and animates its coming and going.
 * `show` comes first, since it resets alpha, position and scale and records whether there is a
 * backdrop; a transition is then started on top of that. Transitions that leave end in `hide`,
 * which takes screen and backdrop away and tells the listeners.
 */
#include "kit/interfaces/Screen.h"

#include "kit/system/Global.h"
#include "platform/core/Clock.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

constexpr double POPPED_SCALE = 0.1;
constexpr double LEAVE_S = 0.8;

/// A tween given in seconds that counts frames.
Tween& frameTween(Screen& screen, double durationS, double delayS)
{
    return tween(screen, frames(durationS * Clock::FRAME_RATE)).delay(delayS * Clock::FRAME_RATE);
}

// The caller adds the properties to leave by; the screen is hidden when the tween completes.
Tween& leave(Screen& screen, double delayS)
{
    return tween(screen, seconds(LEAVE_S))
        .delay(delayS)
        .ease(Ease::quintIn)
        .onComplete(screen.callback(&Screen::hide));
}

} // namespace

void Screen::init()
{
    Clip::init();
    stop();
    _backdrop = create("ScreensMask");
    _backdrop->stop();
    listen(Event::REMOVED, {this, &Screen::_leaveDisplay});
}

void Screen::show(Container* container, double x, double y, bool hasMask, double maskAlpha)
{
    Container& holder = container ? *container : Global::stage();
    setAlpha(1);
    setPosition(x, y);
    setScale(1);
    _hasBackdrop = hasMask;
    if (hasMask) {
        // The backdrop is added before the screen, so that it lies beneath it.
        holder.addChild(_backdrop);
        _backdrop->setAlpha(maskAlpha);
        _backdrop->playFrom(2);
    } else {
        // An earlier `show` may have left one on the display.
        _backdrop->remove();
    }
    holder.addChild(*this);
    _shown = true;
}

void Screen::hide()
{
    // The flag guards only the removal; the event below is sent in either case.
    if (_shown) {
        remove();
        _shown = false;
        _backdrop->remove();
    }
    send(InterfaceEvent::SCREEN_HIDE);
}

void Screen::fadeIn(double durationS, double delayS)
{
    frameTween(*this, durationS, delayS).from(Prop::alpha, 0).overwrite(Tween::Overwrite::atOnce);
}

void Screen::fadeOut(double durationS, double delayS)
{
    // Earlier tweens run on until this one starts, so a delayed fade does not cut off an entrance.
    frameTween(*this, durationS, delayS)
        .to(Prop::alpha, 0)
        .onComplete(callback(&Screen::hide))
        .overwrite(Tween::Overwrite::onStart);
}

void Screen::pop(double delayCome, double delayLeave, double durationS)
{
    frameTween(*this, durationS, delayCome)
        .from(Prop::scale, POPPED_SCALE)
        .ease(Ease::quintOut)
        .overwrite(Tween::Overwrite::atOnce);
    // The leave delay counts from this call, not from the end of the growth: with 2, the screen
    // starts to shrink after 2 seconds and hides after 2.8.
    if (delayLeave > 0)
        leave(*this, delayLeave).to(Prop::scale, POPPED_SCALE).overwrite(Tween::Overwrite::onStart);
    if (delayCome != 0) {
        // Keeps the small screen out of sight until its growth is due.
        setAlpha(0);
        delayedCall(seconds(delayCome), guard([this] { setAlpha(1); }));
    }
    _delayBackdrop(delayCome);
}

void Screen::slide(double fromX, double fromY, double delayCome, double delayLeave, double durationS,
                   bool waitForMask)
{
    tween(*this, seconds(durationS))
        .from(Prop::x, fromX)
        .from(Prop::y, fromY)
        .delay(delayCome)
        .ease(Ease::quintOut)
        .overwrite(Tween::Overwrite::atOnce);
    if (delayLeave > 0)
        leave(*this, delayLeave).to(Prop::x, fromX).to(Prop::y, fromY).overwrite(Tween::Overwrite::onStart);
    if (waitForMask)
        _delayBackdrop(delayCome);
}

// Keeps `isVisible` right when the screen is removed by something other than `hide`.
void Screen::_leaveDisplay()
{
    _shown = false;
}

void Screen::_delayBackdrop(double delayS)
{
    // Without a wait or a backdrop there is nothing to hold back.
    if (delayS <= 0 || !_hasBackdrop)
        return;
    _backdrop->setVisible(false);
    delayedCall(seconds(delayS), guard([this] {
                    _backdrop->setVisible(true);
                    // `show` has already set the backdrop playing, so it starts over once it can
                    // be seen.
                    _backdrop->playFrom(1);
                }));
}

} // namespace thornvale
