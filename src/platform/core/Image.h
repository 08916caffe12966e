#pragma once

#include <cstdint>
#include <vector>

namespace thornvale {

/// A bitmap in memory: rows from the top, one premultiplied 0xAARRGGBB word a pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace thornvale
