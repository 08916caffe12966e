#include "platform/render/RasterStore.h"

#include "platform/core/Hash.h"
#include "platform/library/Definitions.h"
#include "platform/render/PixelFilters.h"
#include "platform/render/Rasterize.h"
#include "platform/text/TextLayout.h"

#include <cmath>

namespace thornvale {
namespace {

using namespace std::chrono_literals;

constexpr double MEGABYTE = 1 << 20;
constexpr int SMALLEST_STEP = -6;
/// A thing drawn a little larger than a step keeps that step: buttons swell and puppets stretch.
constexpr double STEP_SLACK = 0.3;
constexpr double MOST_PIXELS = 6e6;
constexpr double LONGEST_SIDE = 16'000;
constexpr auto TIME_TO_PREPARE = 1ms;

Raster copyOf(const Raster& raster)
{
    Raster copy(raster.area(), {1, 1});
    copy.image = raster.image;
    copy.scale = raster.scale;
    return copy;
}

} // namespace

RasterStore::RasterStore(double scale)
    : _scale(scale), _shapes(static_cast<std::size_t>(24 * MEGABYTE * scale * scale)),
      _passing(static_cast<std::size_t>(4 * MEGABYTE * scale * scale))
{
}

const Raster& RasterStore::shape(const ShapeDef& shape, const Matrix& toPixels)
{
    const Step step = _stepFor(toPixels, shape.bounds);
    if (const Raster* ready = _shapes.find(Hash(&shape, step.x, step.y)))
        return *ready;
    // What shrinks away can do with the raster that it had.
    if (const Raster* larger = _shapes.find(Hash(&shape, step.x + 1, step.y + 1)); larger && step.x != 0)
        return *larger;
    return _shape(shape, step);
}

void RasterStore::prepare(const ShapeDef& shape, const Matrix& toPixels)
{
    if (_spent < TIME_TO_PREPARE)
        this->shape(shape, toPixels);
}

const Raster& RasterStore::text(const TextLayout& text, const Matrix& toPixels)
{
    const Step step = _stepFor(toPixels, {0, 0, text.width, text.height});
    return _passing.get(Hash(text.hash, step.x, step.y), [&] { return rasterize(text, _scaleOf(step)); });
}

const Raster& RasterStore::image(const Image& image)
{
    return _passing.get(Hash(&image, image.pixels.data(), image.width, image.height), [&] {
        Raster raster({}, {1, 1});
        raster.image = image;
        return raster;
    });
}

const Raster& RasterStore::recolored(const Raster& plain, const ColorTransform& color)
{
    if (color == ColorTransform{})
        return plain;
    Hash key(plain.key);
    for (int channel = 0; channel < 3; ++channel)
        key.add(std::lround(color.multiplier[channel] * 128), std::lround(color.offset[channel] / 2));
    return _passing.get(key, [&] {
        Raster raster = copyOf(plain);
        applyColorTransform(raster.image, color);
        return raster;
    });
}

void RasterStore::endFrame()
{
    _shapes.endFrame();
    _passing.endFrame();
    _spent = {};
}

RasterStore::Step RasterStore::_stepFor(const Matrix& toPixels, const Rect& bounds) const
{
    const auto stepOf = [this](double across, double down) {
        const double squared = (across * across + down * down) / (_scale * _scale);
        return squared == 1 ? 0
                            : static_cast<int>(std::clamp(std::ceil(std::log2(squared) - STEP_SLACK),
                                                          1.0 * SMALLEST_STEP, 24.0));
    };
    Step step{stepOf(toPixels.a, toPixels.b), stepOf(toPixels.c, toPixels.d)};
    // A squashed thing shares the raster of its longer axis.
    if (std::abs(step.x - step.y) == 1)
        step.x = step.y = std::max(step.x, step.y);

    for (;; --step.x, --step.y) {
        const Point scale = _scaleOf(step);
        const double width = bounds.width * scale.x, height = bounds.height * scale.y;
        if (width * height <= MOST_PIXELS && std::max(width, height) <= LONGEST_SIDE)
            return step;
    }
}

Point RasterStore::_scaleOf(Step step) const
{
    const auto scaleOf = [this](int halves) {
        return halves == 0 ? _scale : _scale * std::exp2(halves / 2.0);
    };
    return {scaleOf(step.x), scaleOf(step.y)};
}

const Raster& RasterStore::_shape(const ShapeDef& shape, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    const Raster& raster = _shapes.get(Hash(&shape, step.x, step.y), [&] {
        if (shape.uncut)
            return rasterizeSliced(shape, _shape(*shape.uncut, step));
        Raster drawn = rasterize(shape, shape.bounds, _scaleOf(step));
        if (!shape.slicing)
            drawn.trim();
        return drawn;
    });
    _spent += std::chrono::steady_clock::now() - start;
    return raster;
}

} // namespace thornvale
