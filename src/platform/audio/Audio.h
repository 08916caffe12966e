#pragma once

#include "platform/audio/SoundChannel.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace thornvale {

/// How a sound is played. Offsets are in milliseconds.
struct Playback {
    static constexpr int FOREVER = -1;

    double offset = 0;
    double volume = 1;
    /// Passes after the first one, joined to it without a gap; or `FOREVER`.
    int repeats = 0;
    /// Where those passes begin.
    double repeatOffset = 0;
};

/// The mixer. A sound is named by its symbol, and is the file `SYMBOL.wav` or `SYMBOL.ogg` of the sounds'
/// folder. Until `useDevice` or `useLoopback` it is silent, and keeps positions by the `Clock`.
class Audio {
public:
    static constexpr int MAX_CHANNELS = 32;
    static constexpr int LOOPBACK_RATE = 44100;

    /// Gets a sound ready ahead of its first play. A missing or faulty file is a `FatalError`.
    static void load(std::string_view symbol);
    /// The same for every sound in the folder.
    static void loadAll();
    /// Null when no channel is free. Loads the sound if need be.
    static std::shared_ptr<SoundChannel> play(std::string_view symbol, const Playback& playback = {});
    /// In milliseconds.
    static double length(std::string_view symbol);

    /// The global volume, which multiplies every channel's own.
    static double volume();
    static void setVolume(double volume);

    /// Once a frame: feeds the long sounds and reports completions.
    static void update();
    /// The symbol of every channel that is playing, oldest first.
    static std::vector<std::string> playing();

    /// Plays through the sound card from now on. Without one it warns once and stays silent.
    static void useDevice();
    /// Mixes for real from now on, but into `render`; time goes by only there.
    static void useLoopback();
    /// The next `frames` stereo frames of the loopback mix, interleaved, with full scale at 1 and no limiter.
    /// Call `update` at least every half second of it.
    static std::vector<float> render(int frames);

    /// Takes the sounds from `folder` instead of the assets' `sounds`.
    static void setFolder(std::filesystem::path folder);
};

} // namespace thornvale
