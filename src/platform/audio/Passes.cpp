/*
 * Derives the state of a playback from the frames played alone, counting the first pass apart
 * because it may begin elsewhere than the later ones.
 */
#include "platform/audio/Passes.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"

namespace thornvale {

// Repeats that would have no frames are dropped, which also keeps the divisions below from
// dividing by zero.
Passes::Passes(const Sound& sound, const Playback& playback)
    : _length(sound.frames()), _firstPass(_length - sound.frameAt(playback.offset)),
      _laterPass(_length - sound.frameAt(playback.repeatOffset)),
      _repeats(_laterPass > 0 ? playback.repeats : 0)
{
}

std::int64_t Passes::completed(std::int64_t played) const
{
    if (finished(played))
        return std::int64_t{_repeats} + 1;
    return played < _firstPass ? 0 : 1 + (played - _firstPass) / _laterPass;
}

bool Passes::finished(std::int64_t played) const
{
    return _repeats >= 0 && played >= _firstPass + _repeats * _laterPass;
}

// With 100 frames, a start at 40 and two repeats from 20, the passes take 60, 80 and 80 frames:
// after 150, two have completed and frame 30 is next.
std::int64_t Passes::position(std::int64_t played) const
{
    if (finished(played))
        return _length;
    if (played < _firstPass)
        return _length - _firstPass + played;
    return _length - _laterPass + (played - _firstPass) % _laterPass;
}

} // namespace thornvale
