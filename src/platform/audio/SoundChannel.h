#pragma once

#include <functional>

namespace thornvale {

/// One playback of a sound. It plays to its end whether or not anybody holds it, and stays safe to
/// use once it has ended.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// Milliseconds from the beginning of the sound. It stays where it was once the channel has ended.
    virtual double position() const = 0;
    /// False once stopped, and from the completion of the last pass on.
    virtual bool playing() const = 0;

    virtual double volume() const = 0;
    /// Heard at once. 1 is the sound as recorded; more amplifies it.
    virtual void setVolume(double volume) = 0;

    /// Ends the playback, with its repeats. No completion is reported afterwards.
    virtual void stop() = 0;

    /// `handler` is called from `Audio::update` each time a pass reaches the end of the sound. While
    /// repeats remain, the next pass is already being heard and `playing` is still true.
    virtual void onComplete(std::function<void()> handler) = 0;
};

} // namespace thornvale
