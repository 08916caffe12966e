/*
 * Chooses a scale step for a shape or text from its matrix, and draws it only if the cache has no
 * raster for that step. In a hurry, a large shape is ordered from another thread, and the caller
 * gets an older raster or a coarser one drawn at once. Finished orders enter the cache in
 * endFrame, which also ages both caches and resets the time spent drawing. The references returned
 * are therefore for use before endFrame.
 */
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
// Two steps halve the scale, so -6 is an eighth of the stage's own. The size limits in _stepFor
// may still go below it.
constexpr int SMALLEST_STEP = -6;
/// A thing drawn a little larger than a step keeps that step: buttons swell and puppets stretch.
constexpr double STEP_SLACK = 0.3;
constexpr double MOST_PIXELS = 6e6;
constexpr double LONGEST_SIDE = 16'000;
/// A shape of more pixels takes too long to draw within a frame.
constexpr double MOST_PIXELS_AT_ONCE = 50'000;
/// Once a frame has spent this long drawing shapes, it makes do with stand-ins where there are any.
constexpr auto TIME_TO_DRAW = 2ms;
constexpr std::size_t MOST_ORDERS = 6;

// A Raster can be moved but not copied, because of its unique_ptr members. An area in whole pixels
// passes through areaOf at scale 1 unchanged, so the copy gets the same left and top.
Raster copyOf(const Raster& raster)
{
    Raster copy(raster.area(), {1, 1});
    copy.image = raster.image;
    copy.scale = raster.scale;
    return copy;
}

} // namespace

// The budgets grow with the pixels in a square stage unit: at scale 2 they are 88 and 12
// megabytes.
RasterStore::RasterStore(double scale, bool hurry)
    : _scale(scale), _hurry(hurry), _shapes(static_cast<std::size_t>(22 * MEGABYTE * scale * scale)),
      _passing(static_cast<std::size_t>(3 * MEGABYTE * scale * scale))
{
}

const Raster& RasterStore::shape(const ShapeDef& shape, const Matrix& toPixels)
{
    Step step = _stepFor(toPixels, shape.bounds);
    if (const Raster* ready = _shapes.find(Hash(&shape, step.x, step.y)))
        return *ready;
    // What shrinks away can do with the raster that it had.
    if (const Raster* larger = _shapes.find(Hash(&shape, step.x + 1, step.y + 1)); larger && step.x != 0)
        return *larger;

    const auto large = [&] {
        const Rect area = Raster::areaOf(shape.bounds, _scaleOf(step));
        return area.width * area.height > MOST_PIXELS_AT_ONCE;
    };
    const Raster* standIn = _shapes.find(_newest[&shape]);
    if (_hurry && (large() || (standIn && _spent > TIME_TO_DRAW))) {
        _order(shape, step);
        if (standIn)
            return *standIn;
        // Each pass about halves the area: 120,000 pixels become 60,000 and then 30,000, which may
        // be drawn at once.
        while (large())
            step = {step.x - 1, step.y - 1};
    }
    return _drawNow(shape, step);
}

void RasterStore::prepare(const ShapeDef& shape, const Matrix& toPixels)
{
    if (!_hurry)
        return;
    if (const Step step = _stepFor(toPixels, shape.bounds); !_shapes.find(Hash(&shape, step.x, step.y)))
        _order(shape, step);
}

const Raster& RasterStore::text(const TextLayout& text, const Matrix& toPixels)
{
    const Step step = _stepFor(toPixels, {0, 0, text.width, text.height});
    return _passing.get(Hash(text.hash, step.x, step.y), [&] { return rasterize(text, _scaleOf(step)); });
}

const Raster& RasterStore::image(const Image& image)
{
    // The key holds the address and size of the pixels, not their content, so a changed picture
    // needs new storage to be noticed.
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
    // Builds on the plain raster's key, which is set when a cache takes it in. Close colours share
    // a raster: multipliers of 0.5 and 0.503 both round to 64.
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
    // Orders are taken in before the caches age, so a new raster counts as used in this frame and
    // is not dropped at once. Unfinished ones stay, because destroying a future from std::async
    // waits for its thread. If the job threw, get throws it again here.
    for (auto next = _orders.begin(); next != _orders.end();) {
        auto& [key, order] = *next;
        if (order.raster.wait_for(0s) != std::future_status::ready) {
            ++next;
            continue;
        }
        _newest[order.shape] = _shapes.get(key, [&pending = order.raster] { return pending.get(); }).key;
        next = _orders.erase(next);
    }
    _shapes.endFrame();
    _passing.endFrame();
    _spent = {};
}

RasterStore::Step RasterStore::_stepFor(const Matrix& toPixels, const Rect& bounds) const
{
    const auto stepOf = [this](double across, double down) {
        // The squared length makes each whole log2 a half octave. At stage scale 2, an axis of
        // length 3 gives 9 / 4 = 2.25, whose log2 is 1.17; less the slack and rounded up that is
        // step 1, a scale of 2.83.
        const double squared = (across * across + down * down) / (_scale * _scale);
        return squared == 1 ? 0
                            : static_cast<int>(std::clamp(std::ceil(std::log2(squared) - STEP_SLACK),
                                                          1.0 * SMALLEST_STEP, 24.0));
    };
    Step step{stepOf(toPixels.a, toPixels.b), stepOf(toPixels.c, toPixels.d)};
    // A squashed thing shares the raster of its longer axis.
    if (std::abs(step.x - step.y) == 1)
        step.x = step.y = std::max(step.x, step.y);

    // Both axes go down together, which keeps their proportion and halves the area each time.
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

const Raster& RasterStore::_drawNow(const ShapeDef& shape, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    const Raster& raster = _shapes.get(Hash(&shape, step.x, step.y), ShapeJob(shape, _scaleOf(step)));
    _newest[&shape] = raster.key;
    _spent += std::chrono::steady_clock::now() - start;
    return raster;
}

void RasterStore::_order(const ShapeDef& shape, Step step)
{
    const std::uint64_t key = Hash(&shape, step.x, step.y);
    // The job is built on this thread and only run on the other. It refers to the shape, which
    // must outlive the order.
    if (_orders.size() < MOST_ORDERS && !_orders.contains(key))
        _orders.emplace(key, Order{&shape, std::async(std::launch::async, ShapeJob(shape, _scaleOf(step)))});
}

} // namespace thornvale
