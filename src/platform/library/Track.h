#pragma once

#include "platform/tween/Ease.h"

#include <algorithm>
#include <array>
#include <vector>

namespace thornvale {

/// The way from one key to the next.
struct Curve {
    enum class Kind { eased, hold, smooth };

    Kind kind = Kind::eased;
    Ease ease = Ease::linear;
};

/// Some numbers keyed over the frames of a timeline.
template <std::size_t COUNT>
struct Track {
    using Values = std::array<double, COUNT>;

    struct Key {
        int frame;
        Curve curve;
        Values values;
    };

    /// At least one, in order of frames.
    std::vector<Key> keys;

    Values at(int frame) const
    {
        const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
        if (next == keys.begin())
            return next->values;
        const Key& key = *(next - 1);
        if (next == keys.end() || key.frame == frame || key.curve.kind == Curve::Kind::hold)
            return key.values;

        const double span = next->frame - key.frame;
        const double t = (frame - key.frame) / span;
        const bool smooth = key.curve.kind == Curve::Kind::smooth;
        const double done = smooth ? t * t * (3 - 2 * t) : eased(key.curve.ease, t);
        const std::size_t index = next - keys.begin() - 1;
        Values values;
        for (std::size_t channel = 0; channel < COUNT; ++channel) {
            values[channel] = key.values[channel] + (next->values[channel] - key.values[channel]) * done;
            if (smooth)
                values[channel] +=
                    span * t * (1 - t) * (_slope(index, channel) * (1 - t) - _slope(index + 1, channel) * t);
        }
        return values;
    }

private:
    /// The tangent of a smooth curve at a key. It is flat at a turning point, so the curve never
    /// overshoots, and it carries on across the ends of a closed loop.
    double _slope(std::size_t index, std::size_t channel) const
    {
        const std::size_t last = keys.size() - 1;
        if ((index == 0 || index == last) && keys.front().values != keys.back().values)
            return 0;
        const auto rate = [&](std::size_t from) {
            return (keys[from + 1].values[channel] - keys[from].values[channel]) /
                   (keys[from + 1].frame - keys[from].frame);
        };
        const double before = rate(index == 0 ? last - 1 : index - 1);
        const double after = rate(index == last ? 0 : index);
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
};

} // namespace thornvale
