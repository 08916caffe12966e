/*
 * Runs every tween from one shared list. Making a tween puts it on the list, updateAll steps it by
 * the time since its last step, and the first step past the delay fixes its start values and
 * settles conflicts with earlier tweens of the target. A strong reference to the target marks a
 * tween as active; ending it lets that reference go, and the next sweep takes it off the list.
 * List order decides which tween counts as earlier.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Clock.h"
#include "platform/display/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace thornvale {
namespace {

/// Absorbs the rounding of a sum of thirtieths of a second.
constexpr double TOLERANCE = 1e-7;

/// In order of creation. An ended tween stays until the next update.
std::vector<Ref<Tween>>& allTweens()
{
    static auto& tweens = *new std::vector<Ref<Tween>>;
    return tweens;
}

struct Accessor {
    double (Node::*get)() const;
    void (Node::*set)(double);
};

Accessor accessor(Prop property)
{
    switch (property) {
    case Prop::x: return {&Node::x, &Node::setX};
    case Prop::y: return {&Node::y, &Node::setY};
    case Prop::scaleY: return {&Node::scaleY, &Node::setScaleY};
    case Prop::rotation: return {&Node::rotation, &Node::setRotation};
    case Prop::alpha: return {&Node::alpha, &Node::setAlpha};
    default: return {&Node::scaleX, &Node::setScaleX};
    }
}

// Throws std::bad_cast if the target is not a Node, so a plain Object can be tweened only through
// `value` or as a timer.
double read(Object& target, Prop property)
{
    return (dynamic_cast<Node&>(target).*accessor(property).get)();
}

void write(Object& target, Prop property, double value)
{
    (static_cast<Node&>(target).*accessor(property).set)(value);
}

} // namespace

void Tween::init(Object& target, Duration duration)
{
    _target = ref(&target);
    _duration = duration;
    _activate();
}

Tween& Tween::to(Prop property, double end)
{
    if (property == Prop::scale)
        return to(Prop::scaleX, end).to(Prop::scaleY, end);
    _addTrack({property, 0, end, false});
    return *this;
}

Tween& Tween::from(Prop property, double start)
{
    if (property == Prop::scale)
        return from(Prop::scaleX, start).from(Prop::scaleY, start);
    // The present value is read as the end before fromTo writes the start over it.
    return fromTo(property, start, read(*_held, property));
}

Tween& Tween::fromTo(Prop property, double start, double end)
{
    if (property == Prop::scale)
        return fromTo(Prop::scaleX, start, end).fromTo(Prop::scaleY, start, end);
    _addTrack({property, start, end, true});
    write(*_held, property, start);
    return *this;
}

Tween& Tween::value(double start, double end, std::function<void(double)> apply)
{
    _values.emplace_back(
        [start, end, apply = std::move(apply)](double ratio) { apply(std::lerp(start, end, ratio)); });
    return *this;
}

Tween& Tween::ease(Ease ease)
{
    _ease = ease;
    return *this;
}

Tween& Tween::delay(double amount)
{
    _delay = amount;
    return *this;
}

Tween& Tween::repeat(int count, bool yoyo)
{
    _repeat = count;
    _yoyo = yoyo;
    return *this;
}

Tween& Tween::overwrite(Overwrite rule)
{
    // A tween that has already put its start values on the target has begun, delayed or not.
    const bool begins = _delay <= 0 || std::ranges::any_of(_tracks, &Track::startKnown);
    if (rule == Overwrite::onStart && !begins) {
        _overwritesOnStart = true;
        return *this;
    }
    // `kill` does not change the list, so it can be called while walking it. Later tweens of the
    // target end here too, unlike with `onStart`.
    for (const Ref<Tween>& other : allTweens())
        if (other.get() != this && other->_held == _held)
            other->kill();
    return *this;
}

Tween& Tween::onComplete(Callback callback)
{
    _onComplete = std::move(callback);
    return *this;
}

void Tween::retarget(Prop property, double end, Duration duration)
{
    if (_target.expired())
        return;
    // The duration must be set before activation, which reads the clock in the duration's unit.
    _duration = duration;
    _delay = 0;
    _activate();
    // Tracks of other properties run again as well, from their present values to their old ends.
    // The ease and the repeats also stay.
    for (Track& track : _tracks)
        track.startKnown = false;
    to(property, end);
}

void Tween::pause()
{
    _paused = true;
}

void Tween::resume()
{
    // Time spent paused is skipped by restarting the measurement here. Resuming a tween that is
    // not paused changes nothing, so no running time is lost.
    if (std::exchange(_paused, false))
        _lastTime = _now();
}

void Tween::kill()
{
    if (_held)
        Frames::retain(std::exchange(_held, nullptr));
}

void Tween::killAllOf(const Object& target)
{
    for (const Ref<Tween>& tween : allTweens())
        if (tween->_held.get() == &target)
            tween->kill();
}

// The count is taken beforehand, so tweens made by callbacks wait for the next update.
void Tween::updateAll()
{
    std::vector<Ref<Tween>>& tweens = allTweens();
    // By index: callbacks make new tweens.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index)
        tweens[index]->_update();
    // Sweeping comes after all steps, so the list never shrinks under the loop. A tween that ended
    // and was retargeted in the meantime is active again and keeps its place.
    std::erase_if(tweens, [](const Ref<Tween>& tween) {
        tween->_listed = tween->active();
        if (!tween->_listed)
            Frames::retain(tween);
        return !tween->_listed;
    });
}

void Tween::_activate()
{
    _held = _target.lock();
    _elapsed = 0;
    _lastTime = _now();
    _begun = _paused = false;
    // The flag keeps a tween that is restarted before the sweep from being listed, and so stepped,
    // twice.
    if (!std::exchange(_listed, true))
        allTweens().push_back(ref(this));
}

void Tween::_addTrack(Track track)
{
    std::erase_if(_tracks, [&](const Track& old) { return old.property == track.property; });
    _tracks.push_back(track);
}

void Tween::_begin()
{
    _begun = true;
    // Starts given by `from` or `fromTo` are already known; those of `to` are read only now, after
    // the delay.
    for (Track& track : _tracks)
        if (!std::exchange(track.startKnown, true))
            track.start = read(*_held, track.property);
    if (_tracks.empty() && !_overwritesOnStart)
        return;

    for (const Ref<Tween>& earlier : allTweens()) {
        if (earlier.get() == this)
            break;
        if (earlier->_held != _held)
            continue;
        // Without the overwrite rule, an earlier tween loses only the properties this one drives.
        // Even with no tracks left it runs on and completes.
        if (_overwritesOnStart)
            earlier->kill();
        else if (earlier->_begun)
            std::erase_if(earlier->_tracks, [this](const Track& track) {
                return std::ranges::count(_tracks, track.property, &Track::property) > 0;
            });
    }
}

void Tween::_update()
{
    const double now = _now();
    // An unchanged clock means no step, so a tween made in this frame first moves in a later one.
    if (!active() || _paused || now == _lastTime)
        return;
    _elapsed += now - std::exchange(_lastTime, now);
    const double time = _elapsed - _delay;
    if (time < -TOLERANCE)
        return;
    if (!_begun)
        _begin();

    const double length = _duration.amount;
    // All runs count: length 10 with one repeat ends at 20. A negative repeat never ends, unless
    // the length is zero or less.
    const bool ends = length <= 0 || (_repeat >= 0 && time >= length * (_repeat + 1) - TOLERANCE);
    // At the end the last run is held at part 1, where plain division would start another run.
    // With length 10, one repeat and yoyo, time 20 gives run 1 backwards at ratio 0, the start
    // value.
    const double run = ends ? _repeat : std::floor(std::max(time, 0.0) / length);
    const double part = ends ? 1 : time / length - run;
    const bool backwards = _yoyo && std::fmod(run, 2) == 1;
    _render(eased(_ease, backwards ? 1 - part : part));

    // A function given to `value` may have killed the tween during rendering, and then nothing is
    // reported.
    if (!ends || !active())
        return;
    // The tween ends before anyone is told, so a listener or callback can retarget it without that
    // being undone here. The callback runs from a copy, since it may set a new one.
    kill();
    send(Event::COMPLETE);
    if (_onComplete)
        Callback{_onComplete}();
}

void Tween::_render(double ratio)
{
    for (const Track& track : _tracks)
        write(*_held, track.property, std::lerp(track.start, track.end, ratio));
    for (const auto& apply : _values)
        apply(ratio);
}

double Tween::_now() const
{
    return _duration.inFrames ? static_cast<double>(Clock::frame()) : Clock::seconds();
}

Tween& tween(Object& target, Duration duration)
{
    return *make<Tween>(target, duration);
}

// The empty target exists only for this timer, so killing the tweens of some other object does not
// stop it.
Tween& delayedCall(Duration wait, Callback callback)
{
    return tween(*make<Object>(), wait).onComplete(std::move(callback));
}

} // namespace thornvale
