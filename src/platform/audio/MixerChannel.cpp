/*
 * Turns a voice's count of frames into positions and completions. Having a voice is what playing
 * means; stopping notes how far it got, then releases it. The count of reported passes lasts from
 * one update to the next, so three short passes that end within one frame give three calls.
 */
#include "platform/audio/MixerChannel.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"

namespace thornvale {

MixerChannel::MixerChannel(Mixer& mixer, std::shared_ptr<Sound> sound, const Playback& playback)
    : _sound(std::move(sound)), _passes(*_sound, playback), _volume(playback.volume),
      _voice(mixer.start(*_sound, _passes, _volume))
{
}

double MixerChannel::position() const
{
    return _sound->millisecondsAt(_passes.position(_voice ? _voice->played() : _playedAtStop));
}

void MixerChannel::setVolume(double volume)
{
    _volume = volume;
    if (_voice)
        _voice->setVolume(volume);
}

void MixerChannel::stop()
{
    if (_voice)
        _playedAtStop = _voice->played();
    _voice.reset();
    _onComplete = nullptr;
}

void MixerChannel::onComplete(std::function<void()> handler)
{
    // An ended channel would not call the handler any more, so it does not keep it.
    if (playing())
        _onComplete = std::move(handler);
}

void MixerChannel::update()
{
    if (!playing())
        return;

    _voice->feed();
    const std::int64_t played = _voice->played();
    const std::int64_t completed = _passes.completed(played);
    while (playing() && _reported < completed) {
        // A copy, since the handler may stop the channel or replace itself.
        const std::function<void()> handler = _onComplete;
        // The channel stops before its last handler runs, so that the handler already finds
        // `playing` false.
        if (++_reported == completed && _passes.finished(played))
            stop();
        if (handler)
            handler();
    }
}

} // namespace thornvale
