/*
 * Applies filters and colour transforms in place to premultiplied 32-bit pixels. The image never
 * grows, so a caller must first widen its area by `reachOf`, or a glow or blur is cut off at the
 * border. Glow and blur share repeated box averaging on float planes, one channel at a time, while
 * colour changes go pixel by pixel through `mapPixels`.
 */
#include "platform/render/PixelFilters.h"

#include <algorithm>
#include <cmath>

namespace thornvale {
namespace {

using Plane = std::vector<float>;
using Channels = std::array<float, 4>;

/// Where red, green, blue and alpha lie in a pixel.
constexpr std::array<int, 4> SHIFTS{16, 8, 0, 24};
constexpr int ALPHA = 3;

Channels unpack(std::uint32_t pixel)
{
    const auto at = [pixel](int channel) { return static_cast<float>(pixel >> SHIFTS[channel] & 0xff); };
    return {at(0), at(1), at(2), at(ALPHA)};
}

/// Keeps the pixel premultiplied: no colour exceeds its alpha.
std::uint32_t pack(const Channels& channels)
{
    // Alpha is limited first because it is the upper bound for the colours.
    const float alpha = std::clamp(channels[ALPHA], 0.F, 255.F);
    const auto at = [&](int channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call per channel.
        return static_cast<std::uint32_t>(std::clamp(channels[channel], 0.F, alpha) + 0.5F)
               << SHIFTS[channel];
    };
    return at(0) | at(1) | at(2) | at(ALPHA);
}

/// Replaces each pixel by what `change` makes of it. Flat art is mostly runs of one colour.
template <class Change>
void mapPixels(Image& image, Change change)
{
    // Starting from 0 and 0 is a valid pair, since a clear pixel stays clear. `change` is never
    // called for one.
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    for (std::uint32_t& pixel : image.pixels) {
        if (pixel != before) {
            before = pixel;
            after = pixel == 0 ? 0 : pack(change(unpack(pixel)));
        }
        pixel = after;
    }
}

struct Blur {
    template <class BlurringFilter>
    Blur(const BlurringFilter& filter, const FilterSettings& settings)
        : passes(std::clamp(filter.quality, 1, settings.mostPasses))
    {
        // Fewer passes get a wider box, as the spread of repeated averaging grows with the square
        // root of the passes. Quality 3 held to 1 pass widens the box by about 1.73. `mostPasses`
        // must be at least 1 for the clamp to be valid.
        const double widening = std::sqrt(std::max(filter.quality, 1) / static_cast<double>(passes));
        width = {filter.blurX * settings.scale * widening, filter.blurY * settings.scale * widening};
    }

    // Each pass carries ink half a box further, rounded up: width 5 in 2 passes reaches 3 * 2 = 6
    // pixels.
    Point reach() const { return {std::ceil(width.x / 2) * passes, std::ceil(width.y / 2) * passes}; }

    int passes;
    Point width;
};

/// Averages each column over a box of fractional height, and writes the result transposed, so that the
/// same code serves both directions.
void blurColumns(const Plane& source, Plane& target, int columns, int rows, double box)
{
    // A box of 4 gives radius 1.5: three whole rows and two outer ones at half weight, 3 + 2 * 0.5
    // = 4, so `share` is 1/4. A box of 1 or less only transposes.
    const double radius = std::max(box - 1, 0.0) / 2;
    const int whole = static_cast<int>(radius);
    const auto edge = static_cast<float>(radius - whole);
    const auto share = static_cast<float>(1 / (2 * radius + 1));
    const Plane nothing(columns);
    // Rows outside the plane read as zeros, so ink fades out at the border.
    const auto row = [&](int y) {
        return y >= 0 && y < rows ? &source[static_cast<std::size_t>(y) * columns] : nothing.data();
    };

    Plane sum(columns);
    // Starts above the plane so that the running sum already holds rows 0 to `whole` when the
    // first result is written at y = 0.
    for (int y = -whole; y < rows; ++y) {
        const float *above = row(y - whole - 1), *entering = row(y + whole), *below = row(y + whole + 1);
        for (int x = 0; x < columns; ++x)
            sum[x] += entering[x] - above[x];
        if (y >= 0)
            for (int x = 0; x < columns; ++x)
                target[static_cast<std::size_t>(x) * rows + y] =
                    (sum[x] + (above[x] + below[x]) * edge) * share;
    }
}

Plane blurredChannel(const Image& image, int channel, const Blur& blur)
{
    Plane plane(image.pixels.size());
    Plane turned(plane.size());
    std::ranges::transform(image.pixels, plane.begin(), [channel](std::uint32_t pixel) {
        return static_cast<float>(pixel >> SHIFTS[channel] & 0xff);
    });
    for (int pass = 0; pass < blur.passes; ++pass) {
        // The first call leaves the plane on its side, so the second swaps rows and columns, blurs
        // across and turns it upright again.
        blurColumns(plane, turned, image.width, image.height, blur.width.y);
        blurColumns(turned, plane, image.height, image.width, blur.width.x);
    }
    return plane;
}

void run(Image& image, const GlowFilter& glow, const FilterSettings& settings)
{
    const Plane spread = blurredChannel(image, ALPHA, Blur(glow, settings));
    const Channels color = unpack(glow.color | 0xff000000);
    const auto strength = static_cast<float>(glow.strength / 255);
    const auto opacity = static_cast<float>(glow.alpha);
    for (std::size_t index = 0; index < spread.size(); ++index) {
        // An opaque pixel would hide the glow behind it completely, and a trace this weak is not
        // worth blending.
        if (spread[index] < 0.05F || image.pixels[index] >= 0xff000000)
            continue;
        Channels pixel = unpack(image.pixels[index]);
        // The glow fills only what the pixel leaves uncovered. On a clear pixel, spread 51 at
        // strength 2 and opacity 1 gives 51 / 255 * 2 = 0.4, hence an alpha of 102.
        const float behind = std::min(spread[index] * strength, 1.F) * opacity * (1 - pixel[ALPHA] / 255);
        for (int channel = 0; channel < 4; ++channel)
            pixel[channel] += color[channel] * behind;
        image.pixels[index] = pack(pixel);
    }
}

void run(Image& image, const BlurFilter& filter, const FilterSettings& settings)
{
    std::array<Plane, 4> planes;
    for (int channel = 0; channel < 4; ++channel)
        planes[channel] = blurredChannel(image, channel, Blur(filter, settings));
    for (std::size_t index = 0; index < image.pixels.size(); ++index)
        image.pixels[index] =
            pack({planes[0][index], planes[1][index], planes[2][index], planes[ALPHA][index]});
}

void run(Image& image, const ColorMatrixFilter& filter, const FilterSettings&)
{
    mapPixels(image, [&filter](Channels pixel) {
        // The matrix expects colours that are not premultiplied. `mapPixels` keeps clear pixels
        // away, so a premultiplied pixel cannot bring an alpha of 0 into this division.
        for (int channel = 0; channel < ALPHA; ++channel)
            pixel[channel] *= 255 / pixel[ALPHA];
        Channels result;
        for (std::size_t channel = 0; channel < 4; ++channel) {
            // Each output channel has five numbers: four factors and an offset on the 0 to 255
            // scale.
            const double* row = &filter.matrix[channel * 5];
            const double value =
                row[0] * pixel[0] + row[1] * pixel[1] + row[2] * pixel[2] + row[3] * pixel[3] + row[4];
            result[channel] = static_cast<float>(std::clamp(value, 0.0, 255.0));
        }
        // Premultiplies again, with the new alpha rather than the old one.
        for (int channel = 0; channel < ALPHA; ++channel)
            result[channel] *= result[ALPHA] / 255;
        return result;
    });
}

} // namespace

Point reachOf(const Filter& filter, const FilterSettings& settings)
{
    if (const auto* glow = std::get_if<GlowFilter>(&filter))
        return Blur(*glow, settings).reach();
    if (const auto* blur = std::get_if<BlurFilter>(&filter))
        return Blur(*blur, settings).reach();
    // A colour matrix reads only the pixel it changes, so it needs no extra room.
    return {};
}

void applyFilter(Image& image, const Filter& filter, const FilterSettings& settings)
{
    std::visit([&](const auto& kind) { run(image, kind, settings); }, filter);
}

void applyColorTransform(Image& image, const ColorTransform& color)
{
    mapPixels(image, [&color](Channels pixel) {
        // The offset is scaled by alpha because the colours are premultiplied: 100 at alpha 51
        // adds 20. Alpha itself is left alone, and `pack` limits the sums to it.
        for (int channel = 0; channel < ALPHA; ++channel)
            pixel[channel] =
                pixel[channel] * color.multiplier[channel] + color.offset[channel] * pixel[ALPHA] / 255;
        return pixel;
    });
}

} // namespace thornvale
