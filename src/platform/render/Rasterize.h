#pragma once

#include "platform/render/Raster.h"

namespace thornvale {

struct ShapeDef;
struct TextLayout;

/// Draws the part `view` of a shape.
Raster rasterize(const ShapeDef& shape, const Rect& view, Point scale);
/// Builds a resized shape from the raster of the shape that it is cut from.
Raster rasterizeSliced(const ShapeDef& resized, const Raster& uncut);
Raster rasterize(const TextLayout& text, Point scale);

} // namespace thornvale
