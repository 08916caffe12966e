#pragma once

#include "platform/display/Filter.h"
#include "platform/render/Raster.h"

#include <span>

namespace thornvale {

class Crew;

/// One entry of the flat list that a frame is painted from.
struct Sprite {
    /// Null for a plain fill of `box`.
    const Raster* raster = nullptr;
    /// From the raster's pixels, or the box's units, to the target's pixels.
    Matrix matrix;
    double alpha = 1;
    Rect box{};
    Color color = 0;

    Rect extent() const { return matrix.apply(raster ? raster->area() : box); }
};

/// Paints sprites in order, each moved by `shift`; with a crew, bands of the target's rows at the same time.
void paintSprites(const Surface& target, std::span<const Sprite> sprites, Point shift, bool smooth,
                  Crew* crew = nullptr);

} // namespace thornvale
