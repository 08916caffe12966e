#include "platform/render/Resample.h"

#include "platform/render/Coverage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace thornvale {
namespace {

/// Two pixels side by side: as they are stored, and with room to multiply each channel.
using PairBytes = std::uint8_t __attribute__((vector_size(8)));
using Pair = std::uint16_t __attribute__((vector_size(16)));

/// Positions in the image are fixed-point numbers; weights run from 0 to 256.
constexpr int FRACTION_BITS = 16;
constexpr double UNIT = 1 << FRACTION_BITS;

Pair widen(std::uint64_t pixels)
{
    return std::bit_cast<Pair>(__builtin_shufflevector(std::bit_cast<PairBytes>(pixels), PairBytes{}, 0, 8, 1,
                                                       9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15));
}

/// The pixels at x and x + 1 of a row; beyond the image there is nothing.
std::uint64_t pairNearEdge(const Image& image, std::int64_t x, std::int64_t y)
{
    const auto at = [&](std::int64_t column) -> std::uint64_t {
        const bool inside = column >= 0 && column < image.width && y >= 0 && y < image.height;
        return inside ? image.pixels[y * image.width + column] : 0;
    };
    return at(x) | at(x + 1) << 32;
}

std::uint32_t blend(std::uint64_t upper, std::uint64_t lower, std::uint16_t right, std::uint16_t down,
                    std::uint16_t opacity, std::uint32_t below)
{
    const auto rest = [](std::uint16_t weight) { return static_cast<std::uint16_t>(256 - weight); };
    const Pair column = (widen(upper) * rest(down) + widen(lower) * down) >> 8;
    const Pair swapped = __builtin_shufflevector(column, column, 4, 5, 6, 7, 0, 1, 2, 3);
    const Pair source = (((column * rest(right) + swapped * right) >> 8) * opacity) >> 8;
    const Pair cover = __builtin_shufflevector(source, source, 3, 3, 3, 3, 3, 3, 3, 3);
    const Pair result = source + ((widen(below) * (256 - cover)) >> 8);
    return static_cast<std::uint32_t>(
        std::bit_cast<std::uint64_t>(__builtin_convertvector(result, PairBytes)));
}

/// Narrows [from, to) to the steps at which `start + step * slope` touches a run of `size` pixels.
void narrow(double& from, double& to, double start, double slope, int size)
{
    if (std::abs(slope) < 1e-9) {
        to = start > -1 && start < size ? to : from;
        return;
    }
    const double first = (-1 - start) / slope;
    const double last = (size - start) / slope;
    from = std::max(from, std::ceil(std::min(first, last)));
    to = std::min(to, std::ceil(std::max(first, last)));
}

std::int64_t floorDivide(std::int64_t numerator, std::int64_t denominator)
{
    return numerator / denominator - (numerator % denominator != 0 && (numerator < 0) != (denominator < 0));
}

/// The steps [first, end) at which the fixed-point `start + step * k` lies in [0, limit).
std::pair<std::int64_t, std::int64_t> stepsWithin(std::int64_t start, std::int64_t step, std::int64_t limit)
{
    if (step == 0)
        return start >= 0 && start < limit ? std::pair{INT32_MIN, INT32_MAX} : std::pair{0, 0};
    if (step > 0)
        return {-floorDivide(start, step), -floorDivide(start - limit, step)};
    return {floorDivide(start - limit, -step) + 1, floorDivide(start, -step) + 1};
}

} // namespace

void resample(const Image& image, const Matrix& toTarget, double alpha, const PixelView& target,
              const InkMap* ink)
{
    const Rect extent = toTarget.apply(Rect{-0.5, -0.5, image.width + 1.0, image.height + 1.0})
                            .intersected({0, 0, 1.0 * target.width, 1.0 * target.height});
    const Matrix toImage = toTarget.inverted();
    const auto opacity = static_cast<std::uint16_t>(std::lround(alpha * 256));
    const std::int64_t stepU = std::llround(toImage.a * UNIT), stepV = std::llround(toImage.b * UNIT);
    const std::uint32_t* pixels = image.pixels.data();
    const std::int64_t width = image.width, height = image.height;
    const bool sparse = ink && ink->sparse();

    for (int y = std::max(static_cast<int>(extent.y), target.top); y < extent.bottom() && y < target.height;
         ++y) {
        // From the middle of the row's first pixel, measured from the middle of the image's first.
        const Point middle = toImage.apply(Point{0.5, y + 0.5});
        const Point start{middle.x - 0.5, middle.y - 0.5};
        double from = 0, to = target.width;
        narrow(from, to, start.x, toImage.a, image.width);
        narrow(from, to, start.y, toImage.b, image.height);
        if (from >= to)
            continue;

        std::int64_t u = std::llround((start.x + from * toImage.a) * UNIT);
        std::int64_t v = std::llround((start.y + from * toImage.b) * UNIT);
        std::uint32_t* row = target.pixels + y * target.stride;
        const auto run = [&]<bool INSIDE, bool SPARSE = false>(std::int64_t x, std::int64_t end)
        {
            for (; x < end; ++x, u += stepU, v += stepV) {
                const std::int64_t left = u >> FRACTION_BITS, top = v >> FRACTION_BITS;
                // Far quicker than reading the image, whose rows a turned sprite crosses one after another.
                if (SPARSE && !ink->mayHaveInk(left, top))
                    continue;
                std::uint64_t upper = 0, lower = 0;
                if (INSIDE) {
                    std::memcpy(&upper, pixels + top * width + left, sizeof upper);
                    std::memcpy(&lower, pixels + (top + 1) * width + left, sizeof lower);
                } else {
                    upper = pairNearEdge(image, left, top);
                    lower = pairNearEdge(image, left, top + 1);
                }
                if ((upper | lower) != 0)
                    row[x] = blend(upper, lower, u >> (FRACTION_BITS - 8) & 0xff,
                                   v >> (FRACTION_BITS - 8) & 0xff, opacity, row[x]);
            }
        };
        // In the middle of the row both pixel pairs lie wholly in the image, and need no bounds checks.
        const auto first = static_cast<std::int64_t>(from), end = static_cast<std::int64_t>(to);
        const auto [acrossFrom, acrossEnd] = stepsWithin(u, stepU, (width - 1) << FRACTION_BITS);
        const auto [downFrom, downEnd] = stepsWithin(v, stepV, (height - 1) << FRACTION_BITS);
        const std::int64_t inner = std::clamp(first + std::max(acrossFrom, downFrom), first, end);
        const std::int64_t after = std::clamp(first + std::min(acrossEnd, downEnd), inner, end);
        run.template operator()<false>(first, inner);
        if (sparse)
            run.template operator()<true, true>(inner, after);
        else
            run.template operator()<true>(inner, after);
        run.template operator()<false>(after, end);
    }
}

} // namespace thornvale
