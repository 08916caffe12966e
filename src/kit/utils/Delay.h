#pragma once

#include "platform/events/Object.h"

namespace thornvale {

/// A frame-counted timer that halts with the game's pause. Each frame it adds its step to a counter or,
/// once the counter has reached the interval, fires: at step 1 an interval of N fires every N + 1 frames.
///
/// A started timer with a loop limit lives until it stops, owned or not. An endless one ends with its owner.
class Delay : public Object {
public:
    /// Each interval is `delayMin` plus up to `delayRand`. `nbLoop` firings, or no end for 0. With
    /// `allComplete` the callback runs once, after the last firing, instead of at each.
    void init(double delayMin, double step, double delayRand = 0, int nbLoop = 0, Callback function = {},
              bool allComplete = false);

    void start();
    void stop();
    void pause();
    void resume();
    /// Makes the timer fire on its next frame.
    void force() { _counter = _delayMax; }
    void resetCounter() { _counter = 0; }

    /// Started and not stopped, paused or not.
    bool enabled() const { return _enabled; }
    bool running() const { return _running; }
    /// While off, nothing pauses or resumes the timer.
    bool autoPause() const { return _autoPause; }
    void setAutoPause(bool autoPause) { _autoPause = autoPause; }
    double counter() const { return _counter; }
    void setCounter(double counter) { _counter = counter; }
    /// The interval of the current wait.
    double delayMax() const { return _delayMax; }
    double delayMin() const { return _delayMin; }
    void setDelayMin(double delayMin) { _delayMin = delayMin; }
    double delayRand() const { return _delayRand; }
    void setDelayRand(double delayRand) { _delayRand = delayRand; }
    int loopCnt() const { return _loopCnt; }
    void setLoopCnt(int loopCnt) { _loopCnt = loopCnt; }
    int nbLoop() const { return _nbLoop; }
    /// The part of the current wait that has passed; 0 while there is no interval.
    double progress() const { return _delayMax > 0 ? _counter / _delayMax : 0; }

private:
    void _tick();
    void _drawInterval();
    void _setRunning(bool running);

    Callback _function;
    double _delayMin = 0;
    double _delayRand = 0;
    double _delayMax = 0;
    double _step = 1;
    double _counter = 0;
    int _nbLoop = 0;
    int _loopCnt = 0;
    bool _allComplete = false;
    bool _autoPause = true;
    bool _enabled = false;
    bool _running = false;
};

} // namespace thornvale
