#pragma once

#include "platform/audio/Mixer.h"
#include "platform/audio/Passes.h"
#include "platform/audio/SoundChannel.h"

namespace thornvale {

/// The channel that `Audio` hands out: it turns a voice's progress into positions and completions.
class MixerChannel : public SoundChannel {
public:
    MixerChannel(Mixer& mixer, std::shared_ptr<Sound> sound, const Playback& playback);

    double position() const override;
    bool playing() const override { return _voice != nullptr; }
    double volume() const override { return _volume; }
    void setVolume(double volume) override;
    void stop() override;
    void onComplete(std::function<void()> handler) override;

    const Sound& sound() const { return *_sound; }
    /// Feeds the voice, and reports the passes that have ended since the last call.
    void update();

private:
    std::shared_ptr<Sound> _sound;
    Passes _passes;
    double _volume;
    std::unique_ptr<Mixer::Voice> _voice;
    std::function<void()> _onComplete;
    std::int64_t _reported = 0;
    std::int64_t _playedAtStop = 0;
};

} // namespace thornvale
