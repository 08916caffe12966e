#pragma once

#include "platform/events/Object.h"

namespace thornvale {

class SoundChannel;
class Tween;

/// One sound of the game, which follows the game's pause and the player's settings. It is music if its
/// name begins with "Music", and an effect otherwise.
class SoundMax : public Object {
public:
    static constexpr int FOREVER = -1;

    void init(std::string_view symbol);

    /// Plays from `startMs`, then `loops` more times from there. While its kind is switched off the sound
    /// is silent, but counts as playing.
    void read(double volume = 1, int startMs = 0, int loops = 0, bool mustPause = true);
    void stop();
    void pause();
    void resume();
    /// `from` -1 starts at the present volume. Ends an earlier fade; does nothing if the sound never played.
    void fade(double durationS, double from, double to, bool stopAfter = false);

    double volume() const { return _volume; }
    void setVolume(double volume);
    bool isPlaying() const { return _playing; }
    /// Read and not stopped since, paused or not.
    bool enabled() const { return _enabled; }
    const std::string& toString() const { return _symbol; }

private:
    bool _allowed() const;
    void _startChannel(int offsetMs);
    void _completePass();
    void _halt();
    void _goOn();
    void _endFade();
    void _musicSettingChanged();

    std::string _symbol;
    std::shared_ptr<SoundChannel> _channel;
    Ref<Tween> _fade;
    double _volume = 1;
    int _startMs = 0;
    int _keptMs = 0;
    int _loops = 0;
    int _loopsDone = 0;
    bool _isMusic = false;
    bool _enabled = false;
    bool _playing = false;
    bool _mustPause = true;
};

/// A sound with the volume at which a widget plays it; silent until it is given one.
struct SoundCue {
    Ref<SoundMax> sound;
    double volume = 1;

    void play() const
    {
        if (sound)
            sound->read(volume);
    }
};

} // namespace thornvale
