#pragma once

#include <cstdint>

namespace thornvale {

class Sound;
struct Playback;

/// The course of a playback through its sound, pass after pass, as a function of the frames played.
class Passes {
public:
    Passes(const Sound& sound, const Playback& playback);

    /// The number of passes that have reached the end.
    std::int64_t completed(std::int64_t played) const;
    bool finished(std::int64_t played) const;
    /// The frame of the sound that comes next.
    std::int64_t position(std::int64_t played) const;

private:
    std::int64_t _length;
    std::int64_t _firstPass;
    std::int64_t _laterPass;
    int _repeats;
};

} // namespace thornvale
