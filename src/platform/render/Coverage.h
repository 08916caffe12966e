#pragma once

#include "platform/core/Image.h"

#include <cstdint>
#include <vector>

namespace thornvale {

/// Where an image has ink, in bands of rows, so that painting it in place again and again may pass over
/// its clear parts and copy its solid ones. Backdrops are largely clear sky over solid ground.
struct Bands {
    explicit Bands(const Image& image);

    /// The part of a few rows that holds their ink: `solid` if every pixel of it is opaque.
    struct Band {
        int left;
        int top;
        int width;
        int height;
        bool solid;
    };

    /// Clear bands are left out.
    std::vector<Band> bands;
};

/// Which small blocks of an image hold ink, so that resampling may pass over the clear ones unread. Many
/// effects are a few marks on a wide clear square.
class InkMap {
public:
    explicit InkMap(const Image& image);

    /// Whether the pixels that a bilinear sample at (x, y) reads, x to x + 1 and y to y + 1, may hold ink.
    bool mayHaveInk(std::int64_t x, std::int64_t y) const
    {
        return _blocks[(y >> BLOCK_BITS) * _columns + (x >> BLOCK_BITS)] != 0;
    }
    /// Whether `mayHaveInk` answers false often enough to be worth asking.
    bool sparse() const { return _sparse; }

private:
    static constexpr int BLOCK_BITS = 2;

    std::vector<std::uint8_t> _blocks;
    std::int64_t _columns = 0;
    bool _sparse = false;
};

} // namespace thornvale
