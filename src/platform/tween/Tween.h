#pragma once

#include "platform/events/Object.h"
#include "platform/tween/Ease.h"

namespace thornvale {

/// A length of time, counted in frames or on the clock.
struct Duration {
    double amount = 0;
    bool inFrames = true;
};

constexpr Duration frames(double count)
{
    return {count, true};
}

constexpr Duration seconds(double count)
{
    return {count, false};
}

/// The properties of a node that a tween can drive. `scale` stands for both scales.
enum class Prop { x, y, scaleX, scaleY, scale, rotation, alpha };

/// Changes properties of one target over time. It runs by itself and keeps its target alive until it
/// ends. One of n frames made in frame f takes its last step, and calls back, in frame f + n.
///
///     tween(icon, frames(30)).to(Prop::x, 40).to(Prop::alpha, 0).ease(Ease::backOut).delay(5);
///
/// When it begins, it takes its properties over from the target's earlier tweens that have begun.
class Tween : public Object {
public:
    enum class Overwrite {
        /// Ends every other tween of the target, now.
        atOnce,
        /// Ends every tween of the target made earlier, when this one begins.
        onStart,
    };

    void init(Object& target, Duration duration);

    /// From the value that the property has when the tween begins.
    Tween& to(Prop property, double end);
    /// Back to the present value. The start value applies at once and holds through the delay.
    Tween& from(Prop property, double start);
    Tween& fromTo(Prop property, double start, double end);
    /// Drives anything else: `apply` gets the value at each step.
    Tween& value(double start, double end, std::function<void(double)> apply);

    /// Quadratic ease-out unless given.
    Tween& ease(Ease ease);
    /// In the unit of the duration.
    Tween& delay(double amount);
    /// Runs `count` more times, -1 for ever; with `yoyo` every second run goes backwards.
    Tween& repeat(int count, bool yoyo = false);
    /// Give the rule last.
    Tween& overwrite(Overwrite rule);
    /// Called at the end, after Event::COMPLETE is sent on the tween; never for a killed tween.
    Tween& onComplete(Callback callback);

    /// Starts again, ended or not, from the property's present value towards a new end.
    void retarget(Prop property, double end, Duration duration);
    void pause();
    void resume();
    /// Ends the tween where it stands.
    void kill();
    /// Neither completed nor killed.
    bool active() const { return _held != nullptr; }

    /// To keep the tween: `Ref<Tween> blink = tween(...).to(...);`
    operator Ref<Tween>() { return ref(this); }

    static void killAllOf(const Object& target);
    /// Called by the runtime.
    static void updateAll();

private:
    struct Track {
        Prop property;
        double start;
        double end;
        bool startKnown;
    };

    void _activate();
    void _addTrack(Track track);
    void _begin();
    void _update();
    void _render(double ratio);
    double _now() const;

    std::weak_ptr<Object> _target;
    Ref<Object> _held;
    std::vector<Track> _tracks;
    std::vector<std::function<void(double)>> _values;
    Callback _onComplete;
    Duration _duration;
    Ease _ease = Ease::quadOut;
    double _delay = 0;
    double _elapsed = 0;
    double _lastTime = 0;
    int _repeat = 0;
    bool _yoyo = false;
    bool _overwritesOnStart = false;
    bool _begun = false;
    bool _paused = false;
    bool _listed = false;
};

Tween& tween(Object& target, Duration duration);
/// Calls back after a wait that no game pause halts. Keep the result to `kill` it.
Tween& delayedCall(Duration wait, Callback callback);

} // namespace thornvale
