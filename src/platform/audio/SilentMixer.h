#pragma once

#include "platform/audio/Mixer.h"

namespace thornvale {

/// Decodes nothing and starts no thread: its voices only follow the `Clock`.
class SilentMixer : public Mixer {
public:
    std::unique_ptr<Voice> start(Sound& sound, const Passes& passes, double volume) override;
};

} // namespace thornvale
