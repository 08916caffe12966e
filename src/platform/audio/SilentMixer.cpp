/*
 * Gives voices that make no sound but still advance, so that channels keep their positions and
 * completions without a device.
 */
#include "platform/audio/SilentMixer.h"

#include "platform/audio/Sound.h"
#include "platform/core/Clock.h"

#include <cmath>

namespace thornvale {
namespace {

class SilentVoice : public Mixer::Voice {
public:
    explicit SilentVoice(int rate) : _rate(rate) {}

    // One simulated frame adds 1470 at 44100 Hz. The count runs on past the sound's end, where
    // `Passes` holds the position.
    std::int64_t played() const override { return std::llround((Clock::seconds() - _start) * _rate); }

private:
    int _rate;
    double _start = Clock::seconds();
};

} // namespace

std::unique_ptr<Mixer::Voice> SilentMixer::start(Sound& sound, const Passes&, double)
{
    return std::make_unique<SilentVoice>(sound.rate());
}

} // namespace thornvale
