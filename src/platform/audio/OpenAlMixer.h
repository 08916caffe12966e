#pragma once

#include "platform/audio/Mixer.h"

#include <vector>

namespace thornvale {

/// The back end that really mixes. Only one may exist at a time.
class OpenAlMixer : public Mixer {
public:
    /// Null when there is no sound card to be had.
    static std::unique_ptr<OpenAlMixer> openDevice();
    static std::unique_ptr<OpenAlMixer> openLoopback(int rate);

    ~OpenAlMixer() override;

    void prepare(Sound& sound) override;
    void setVolume(double volume) override;
    std::unique_ptr<Voice> start(Sound& sound, const Passes& passes, double volume) override;

    /// Mixes the next stereo frames of a loopback mixer.
    std::vector<float> render(int frames);

private:
    struct Output;

    explicit OpenAlMixer(std::unique_ptr<Output> output);

    std::unique_ptr<Output> _output;
};

} // namespace thornvale
