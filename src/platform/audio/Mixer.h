#pragma once

#include <cstdint>
#include <memory>

namespace thornvale {

class Passes;
class Sound;

/// A back end of `Audio`.
class Mixer {
public:
    /// One playback inside the back end, heard until it is destroyed. It must not outlive its mixer.
    class Voice {
    public:
        virtual ~Voice() = default;
        /// The frames heard since the start, over all passes.
        virtual std::int64_t played() const = 0;
        virtual void setVolume(double) {}
        virtual void feed() {}
    };

    virtual ~Mixer() = default;
    virtual void prepare(Sound&) {}
    virtual void setVolume(double) {}
    virtual std::unique_ptr<Voice> start(Sound& sound, const Passes& passes, double volume) = 0;
};

} // namespace thornvale
