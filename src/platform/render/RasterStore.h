#pragma once

#include "platform/display/Filter.h"
#include "platform/render/RasterCache.h"

#include <chrono>
#include <future>

namespace thornvale {

struct ShapeDef;
struct TextLayout;

/// Gives the raster of each thing at the scale step that suits its transform, drawing it only once.
class RasterStore {
public:
    /// `scale` is the size of a stage unit in pixels. A store that may `hurry` has large shapes drawn by
    /// other threads, and meanwhile gives a coarser raster.
    RasterStore(double scale, bool hurry);

    const Raster& shape(const ShapeDef& shape, const Matrix& toPixels);
    /// Has a shape drawn ahead of its first sight, if a thread is free.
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
    const Raster& _drawNow(const ShapeDef& shape, Step step);
    void _order(const ShapeDef& shape, Step step);

    struct Order {
        const ShapeDef* shape;
        std::future<Raster> raster;
    };

    double _scale;
    bool _hurry;
    /// By the key that each will be cached under.
    std::unordered_map<std::uint64_t, Order> _orders;
    /// The key of each shape's newest raster, which stands in for one that is not ready.
    std::unordered_map<const ShapeDef*, std::uint64_t> _newest;
    RasterCache _shapes;
    RasterCache _passing;
    std::chrono::steady_clock::duration _spent{};
};

} // namespace thornvale
