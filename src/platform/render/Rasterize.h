#pragma once

#include "platform/render/Raster.h"

#include <string>

namespace thornvale {

struct ShapeDef;
struct TextLayout;

/// All that it takes to draw a shape, so that any thread can do it.
class ShapeJob {
public:
    /// `margin` draws that much beyond the shape's bounds.
    ShapeJob(const ShapeDef& shape, Point scale, double margin = 0);

    /// Raises FatalError if the drawing is not valid SVG.
    Raster operator()() const;

private:
    const ShapeDef& _shape;
    Point _scale;
    Rect _view;
    std::string _svg;
};

Raster rasterize(const TextLayout& text, Point scale);

} // namespace thornvale
