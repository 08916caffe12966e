/*
 * Adds a step to a counter on each frame and, once the interval is reached, sends an event and
 * runs the callback, if there is one. Starting hooks the tick to the frames and listens for the
 * game's pause and resume. A pause only unhooks the tick and keeps the count, while a stop also
 * clears it and unlistens.
 */
#include "kit/utils/Delay.h"

#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "kit/utils/Maths.h"
#include "kit/utils/UtilsEvent.h"

namespace thornvale {

void Delay::init(double delayMin, double step, double delayRand, int nbLoop, Callback function,
                 bool allComplete)
{
    _delayMin = delayMin;
    _step = step;
    _delayRand = delayRand;
    _nbLoop = nbLoop;
    _function = std::move(function);
    _allComplete = allComplete;
}

void Delay::start()
{
    _drawInterval();
    _loopCnt = 0;
    _counter = 0;
    _enabled = true;
    _setRunning(true);
    Global::stage().listen(SystemEvent::GAME_PAUSED, {this, &Delay::pause});
    Global::stage().listen(SystemEvent::GAME_RESUMED, {this, &Delay::resume});
    if (_nbLoop != 0)
        keepAlive();
}

void Delay::stop()
{
    _counter = 0;
    _loopCnt = 0;
    _enabled = false;
    _setRunning(false);
    Global::stage().unlisten(SystemEvent::GAME_PAUSED, {this, &Delay::pause});
    Global::stage().unlisten(SystemEvent::GAME_RESUMED, {this, &Delay::resume});
    letGo();
}

void Delay::pause()
{
    if (_enabled && _autoPause)
        _setRunning(false);
}

void Delay::resume()
{
    if (_enabled && _autoPause)
        _setRunning(true);
}

void Delay::_tick()
{
    if (_counter < _delayMax) {
        _counter += _step;
        return;
    }

    // The callback may drop the last reference to this timer.
    const Ref<Delay> self = ref(this);
    ++_loopCnt;
    // The excess carries over: with step 2 and interval 5 the counter goes 2, 4, 6, then fires and
    // continues from 1.
    _counter -= _delayMax;
    _drawInterval();
    send(UtilsEvent::DELAY_COMPLETE);
    if (_function && !_allComplete)
        _function();
    // A callback that called stop() has set _loopCnt back to 0, so the limit no longer matches and
    // the timer is not stopped twice.
    if (_nbLoop == 0 || _loopCnt != _nbLoop)
        return;

    // Stopping comes first, so that the final callback can call start() without having it undone.
    stop();
    if (_function && _allComplete)
        _function();
}

void Delay::_drawInterval()
{
    _delayMax = _delayRand == 0 ? _delayMin : _delayMin + Maths::rand(_delayRand);
}

void Delay::_setRunning(bool running)
{
    _running = running;
    if (running)
        onFrame(&Delay::_tick);
    else
        offFrame(&Delay::_tick);
}

} // namespace thornvale
