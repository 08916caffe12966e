#pragma once

#include "platform/display/Filter.h"
#include "platform/render/RasterCache.h"

#include <chrono>

namespace thornvale {

struct ShapeDef;
struct TextLayout;

/// Gives the raster of each thing at the scale step that suits its transform, drawing it only once.
class RasterStore {
public:
    /// `scale` is the size of a stage unit in pixels.
    explicit RasterStore(double scale);

    const Raster& shape(const ShapeDef& shape, const Matrix& toPixels);
    /// Draws a shape ahead of its first sight, if this frame has time left for that.
    void prepare(const ShapeDef& shape, const Matrix& toPixels);
    const Raster& text(const TextLayout& text, const Matrix& toPixels);
    const Raster& image(const Image& image);
    const Raster& recolored(const Raster& plain, const ColorTransform& color);
    /// For what is soon out of date: texts, recoloured and filtered things.
    RasterCache& passing() { return _passing; }

    void endFrame();

private:
    /// Half octaves away from the stage's own scale, across and down.
    struct Step {
        int x;
        int y;
    };

    Step _stepFor(const Matrix& toPixels, const Rect& bounds) const;
    Point _scaleOf(Step step) const;
    const Raster& _shape(const ShapeDef& shape, Step step);

    double _scale;
    RasterCache _shapes;
    RasterCache _passing;
    std::chrono::steady_clock::duration _spent{};
};

} // namespace thornvale
