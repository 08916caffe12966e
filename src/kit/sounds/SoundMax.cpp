/*
 * Plays one sound and keeps it in step with pauses and settings. `read` sets the state, starts a
 * channel if the setting allows it and listens for the game's pause; `stop` ends all this.
 * `_enabled` lasts from `read` to `stop`, while `_playing` turns false during a halt: `_halt`
 * keeps the position and `_goOn` starts a channel from it. Music is halted and continued as its
 * setting changes, whereas an effect is stopped until the next `read`.
 */
#include "kit/sounds/SoundMax.h"

#include "kit/system/GameHooks.h"
#include "kit/system/Global.h"
#include "kit/system/Settings.h"
#include "kit/system/SystemEvent.h"
#include "platform/audio/Audio.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

/// Paused music goes on a little further, so that what was already heard is not heard twice.
constexpr int MUSIC_RESUME_SKIP_MS = 120;

} // namespace

void SoundMax::init(std::string_view symbol)
{
    _symbol = symbol;
    _isMusic = symbol.starts_with("Music");
    Audio::load(symbol);
    if (_isMusic)
        Global::stage().listen(SystemEvent::CHANGE_MUSIC_SETTING, {this, &SoundMax::_musicSettingChanged});
    else
        Global::stage().listen(SystemEvent::CHANGE_SOUND_SETTING, {this, &SoundMax::stop});
}

void SoundMax::read(double volume, int startMs, int loops, bool mustPause)
{
    // Also resets the loop count and drops the pause listeners of an earlier `read`.
    stop();
    _endFade();
    _volume = volume;
    _startMs = startMs;
    _loops = loops;
    _mustPause = mustPause;
    _playing = true;
    _enabled = true;
    if (_allowed())
        _startChannel(startMs);
    Global::stage().listen(SystemEvent::GAME_PAUSED, {this, &SoundMax::pause});
    Global::stage().listen(SystemEvent::GAME_RESUMED, {this, &SoundMax::resume});
}

void SoundMax::stop()
{
    _loopsDone = 0;
    _playing = false;
    _enabled = false;
    if (_channel)
        _channel->stop();
    Global::stage().unlisten(SystemEvent::GAME_PAUSED, {this, &SoundMax::pause});
    Global::stage().unlisten(SystemEvent::GAME_RESUMED, {this, &SoundMax::resume});
}

void SoundMax::pause()
{
    if (_playing && _mustPause)
        _halt();
}

void SoundMax::resume()
{
    if (_enabled && _mustPause && _allowed() && !_playing)
        _goOn();
}

void SoundMax::fade(double durationS, double from, double to, bool stopAfter)
{
    if (!_channel)
        return;
    _endFade();
    // Must precede the tween, which starts from `_volume`. At a volume of 0.6, `fade(2, -1, 0,
    // true)` goes from 0.6 to 0 in two seconds and then stops the sound.
    if (from != -1)
        setVolume(from);
    // The tween keeps this sound alive while it runs.
    _fade = tween(*this, seconds(durationS))
                .value(_volume, to, std::bind_front(&SoundMax::setVolume, this))
                .ease(Ease::quadInOut)
                .onComplete(stopAfter ? callback(&SoundMax::stop) : Callback());
}

void SoundMax::setVolume(double volume)
{
    _volume = volume;
    if (_channel)
        _channel->setVolume(volume);
}

bool SoundMax::_allowed() const
{
    return _isMusic ? Settings::music() : Settings::sounds();
}

// The offset applies to the first pass only, and the repeats start at `_startMs`. Passes already
// done are taken off: with `_loops` 3 and one done, 2 repeats remain.
void SoundMax::_startChannel(int offsetMs)
{
    // The mixer joins the repeats itself: starting each one from here would leave a hole.
    _channel = Audio::play(_symbol, {.offset = static_cast<double>(offsetMs),
                                     .volume = _volume,
                                     .repeats = _loops == FOREVER ? Playback::FOREVER : _loops - _loopsDone,
                                     .repeatOffset = static_cast<double>(_startMs)});
    if (_channel)
        _channel->onComplete(callback(&SoundMax::_completePass));
}

void SoundMax::_completePass()
{
    // With `_loops` 2 the first two calls count and the third stops. `FOREVER` is -1, which a
    // count from 0 never equals.
    if (_loopsDone == _loops)
        stop();
    else
        ++_loopsDone;
}

void SoundMax::_halt()
{
    _playing = false;
    // A second halt, say music switched off during a pause, must keep the position from the first.
    if (_channel && _channel->playing()) {
        _keptMs = static_cast<int>(_channel->position());
        _channel->stop();
    }
    if (_fade)
        _fade->pause();
}

void SoundMax::_goOn()
{
    _playing = true;
    // Music kept at 5000 ms goes on at 5120, an effect at 5000.
    if (!_channel || !_channel->playing())
        _startChannel(_keptMs + (_isMusic ? MUSIC_RESUME_SKIP_MS : 0));
    if (_fade)
        _fade->resume();
}

void SoundMax::_endFade()
{
    if (_fade)
        _fade->kill();
    _fade.reset();
}

// Music switched on during a game pause stays silent; if `_mustPause` is set, `resume` starts it
// later.
void SoundMax::_musicSettingChanged()
{
    if (!_allowed())
        _halt();
    else if (_enabled && !GameHooks::current().gamePaused())
        _goOn();
}

} // namespace thornvale
