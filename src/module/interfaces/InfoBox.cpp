/*
 * Runs a floating text from its pop to its removal. init must come first, since it sets the life
 * and the timer that bounce and slideUp use. By default the timer leads to _fadeOut and then
 * _finish; bounce stops the timer and reaches _finish through its own fade.
 */
#include "module/interfaces/InfoBox.h"

#include "kit/interfaces/TextFieldMax.h"
#include "kit/utils/Delay.h"
#include "kit/utils/TweenPause.h"
#include "platform/core/Log.h"

namespace thornvale {

namespace {

constexpr double TEXT_OFFSET = 1.2;
constexpr double POP_FRAMES = 35;
constexpr double FADE_FRAMES = 15;
constexpr double BOUNCE_FADE_FRAMES = 6;

} // namespace

void InfoBox::init(std::string_view text, Container& container, double x, double y, double life, int size,
                   TextFormat format, std::optional<GlowFilter> glow)
{
    PauseObject::init();
    mouseEnabled = false;
    mouseChildren = false;
    setPosition(x, y);
    container.addChild(*this);

    _life = life;
    _lifeTimer = make<Delay>(life, 1, 0, 1, callback(&InfoBox::_fadeOut));
    _lifeTimer->start();

    // format is a copy, so the caller's size is unchanged.
    format.size = size;
    make<TextFieldMax>(*this, TEXT_OFFSET, TEXT_OFFSET, format, text, glow);
    tween(*this, frames(POP_FRAMES)).from(Prop::scale, 0.3).ease(Ease::elasticOut);

    listen(Event::REMOVED, {this, &InfoBox::_suspendLife});
    listen(Event::ADDED, {this, &InfoBox::_resumeLife});
}

void InfoBox::bounce(double rise, double drift)
{
    _lifeTimer->stop();
    // With a life of 41, duration is 40: 20 frames up, 20 down, and a fade from frame 34 to 40. A
    // life below 7 would make the fade's delay negative.
    const double duration = _life - 1;
    make<TweenPause>(
        tween(*this, frames(duration / 2)).to(Prop::y, y() - rise).ease(Ease::linear).repeat(1, true));
    make<TweenPause>(tween(*this, frames(duration)).to(Prop::x, x() + drift));
    make<TweenPause>(tween(*this, frames(BOUNCE_FADE_FRAMES))
                         .to(Prop::alpha, 0)
                         .delay(duration - BOUNCE_FADE_FRAMES)
                         .onComplete(callback(&InfoBox::_finish)));
}

void InfoBox::slideUp(double rise)
{
    // The rise ends one frame before the timer does, so the text fades in place.
    make<TweenPause>(tween(*this, frames(_life - 1)).to(Prop::y, y() - rise));
}

void InfoBox::_suspendLife()
{
    // After bounce the timer is stopped, so nothing is noted and _resumeLife will not restart it.
    if (_lifeTimer->enabled())
        _suspendedAt = _lifeTimer->counter();
    _lifeTimer->stop();
}

void InfoBox::_resumeLife()
{
    if (!_suspendedAt)
        return;
    _lifeTimer->start();
    // Set after start, so the noted count holds whatever start does to the counter.
    _lifeTimer->setCounter(*_suspendedAt);
    _suspendedAt.reset();
}

void InfoBox::_fadeOut()
{
    tween(*this, frames(FADE_FRAMES)).to(Prop::alpha, 0).onComplete(callback(&InfoBox::_finish));
}

void InfoBox::_finish()
{
    if (!parent())
        Log::trace("Infobox : tried to remove, but not there so removeListners");
    remove();
}

} // namespace thornvale
