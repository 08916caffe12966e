/*
 * Scans an image once, on construction, to record where its pixels are not zero. Bands keeps a
 * tight rectangle for each strip of rows, and InkMap a flag for each small block.
 */
#include "platform/render/Coverage.h"

#include <algorithm>

namespace thornvale {
namespace {

/// Rows a band spans: fewer give tighter bands, more give fewer of them to paint.
constexpr int BAND_ROWS = 8;

bool opaque(std::uint32_t pixel)
{
    // Alpha is the top byte, so this holds exactly when it is 255.
    return pixel >= 0xff000000;
}

} // namespace

Bands::Bands(const Image& image)
{
    const int width = image.width;
    for (int top = 0; top < image.height; top += BAND_ROWS) {
        const int bottom = std::min(top + BAND_ROWS, image.height);
        int left = width, right = 0;
        bool solid = true;
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * width;
            int first = 0, end = width;
            while (first < end && row[first] == 0)
                ++first;
            while (end > first && row[end - 1] == 0)
                --end;
            // An empty row inside the band would lie within its rectangle, so the band cannot be
            // solid.
            if (first == end) {
                solid = false;
                continue;
            }
            // While `solid` holds, `left` and `right` are still the first row's ends, so each
            // later row must match them exactly.
            solid = solid && (y == top || (first == left && end == right)) &&
                    std::all_of(row + first, row + end, opaque);
            left = std::min(left, first);
            right = std::max(right, end);
        }
        if (left < right)
            bands.push_back({left, top, right - left, bottom - top, solid});
    }
}

InkMap::InkMap(const Image& image)
{
    const std::int64_t width = image.width, height = image.height;
    // Rounds up: a width of 9 gives (8 >> 2) + 1 = 3 columns, and a width of 0 gives none.
    _columns = ((width - 1) >> BLOCK_BITS) + 1;
    const std::int64_t rows = ((height - 1) >> BLOCK_BITS) + 1;
    std::vector<std::uint8_t> inked(static_cast<std::size_t>(_columns * rows));
    for (std::int64_t y = 0; y < height; ++y)
        for (std::int64_t x = 0; x < width; ++x)
            inked[(y >> BLOCK_BITS) * _columns + (x >> BLOCK_BITS)] |= image.pixels[y * width + x] != 0;

    // A sample reads one pixel further across and down, which may lie in the next block.
    const auto at = [&](std::int64_t column, std::int64_t row) {
        return column < _columns && row < rows && inked[row * _columns + column] != 0;
    };
    _blocks.resize(inked.size());
    std::size_t clear = 0;
    for (std::int64_t row = 0; row < rows; ++row)
        for (std::int64_t column = 0; column < _columns; ++column) {
            // A sample at x = 3 also reads x = 4, in the next block, so a block counts as clear
            // only if its right, lower and diagonal neighbours are clear too.
            const bool ink =
                at(column, row) || at(column + 1, row) || at(column, row + 1) || at(column + 1, row + 1);
            _blocks[row * _columns + column] = ink;
            clear += !ink;
        }
    // At least a quarter must be clear: 4 blocks of 16 are enough, 3 are not.
    _sparse = clear * 4 >= _blocks.size();
}

} // namespace thornvale
