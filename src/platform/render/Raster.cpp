/*
 * Turns a rectangle in drawing units into transparent pixels for Cairo to draw on, then crops them
 * to their ink. The constructor sizes the block and notes in left and top how far its first pixel
 * lies from the origin. Drawing goes through surfaceOf and contextOf, straight into the pixel
 * vector. Trimming belongs after drawing and before painting, since the surface and the ink maps
 * are made from the pixels on demand and then kept.
 */
#include "platform/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace thornvale {

Surface surfaceOf(Image& image)
{
    // Cairo borrows the vector's memory, so the image must outlive the surface and its vector must
    // not be resized meanwhile.
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                image.width * 4),
            &cairo_surface_destroy};
}

Context contextOf(const Surface& surface)
{
    return {cairo_create(surface.get()), &cairo_destroy};
}

Raster::Raster(const Rect& bounds, Point pixelsPerUnit) : scale(pixelsPerUnit)
{
    const Rect pixels = areaOf(bounds, scale);
    left = static_cast<int>(pixels.x);
    top = static_cast<int>(pixels.y);
    image.width = static_cast<int>(pixels.width);
    image.height = static_cast<int>(pixels.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
}

Rect Raster::areaOf(const Rect& bounds, Point scale)
{
    // An edge that misses a pixel's border only by rounding must not claim one more pixel.
    constexpr double SLACK = 1e-4;
    // Rounds outward: x from 10.3 to 15.3 at scale 2 is 20.6 to 30.6, which gives corner 20 and
    // width 11. An empty rectangle still gets one pixel.
    const Point corner{std::floor(bounds.x * scale.x + SLACK), std::floor(bounds.y * scale.y + SLACK)};
    return {corner.x, corner.y, std::max(std::ceil(bounds.right() * scale.x - SLACK) - corner.x, 1.0),
            std::max(std::ceil(bounds.bottom() * scale.y - SLACK) - corner.y, 1.0)};
}

Rect Raster::area() const
{
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(image.width),
            static_cast<double>(image.height)};
}

void Raster::trim()
{
    opaque = std::ranges::all_of(image.pixels, [](std::uint32_t pixel) { return pixel >= 0xff000000; });
    int firstRow = image.height, lastRow = 0, firstColumn = image.width, lastColumn = 0;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = &image.pixels[static_cast<std::size_t>(y) * image.width];
        int first = 0, last = image.width - 1;
        while (first <= last && row[first] == 0)
            ++first;
        if (first > last)
            continue;
        // Needs no bound, as the scan from the left has found a pixel with ink in this row.
        while (row[last] == 0)
            --last;
        firstRow = std::min(firstRow, y);
        lastRow = y;
        firstColumn = std::min(firstColumn, first);
        lastColumn = std::max(lastColumn, last);
    }
    // Without any ink, lastRow and lastColumn are still 0, so a single transparent pixel at the
    // old corner is kept.
    if (firstRow > lastRow)
        firstRow = firstColumn = 0;

    Image kept{lastColumn - firstColumn + 1, lastRow - firstRow + 1, {}};
    if (kept.width == image.width && kept.height == image.height)
        return;
    kept.pixels.reserve(static_cast<std::size_t>(kept.width) * kept.height);
    for (int y = firstRow; y <= lastRow; ++y) {
        const std::uint32_t* row = &image.pixels[static_cast<std::size_t>(y) * image.width + firstColumn];
        kept.pixels.insert(kept.pixels.end(), row, row + kept.width);
    }
    // These were made from the old pixels, and the surface points into their memory.
    _surface.reset();
    _bands.reset();
    _ink.reset();
    image = std::move(kept);
    left += firstColumn;
    top += firstRow;
}

cairo_surface_t* Raster::surface() const
{
    // Cairo only reads a surface that is used as a source.
    if (!_surface)
        _surface = surfaceOf(const_cast<Image&>(image));
    return _surface.get();
}

const Bands* Raster::bands() const
{
    // The flag is false on the first call, which returns null and sets it; the second call builds
    // the bands.
    if (!_bands && std::exchange(_placed, true))
        _bands = std::make_unique<const Bands>(image);
    return _bands.get();
}

const InkMap* Raster::ink() const
{
    if (!_ink && std::exchange(_resampled, true))
        _ink = std::make_unique<const InkMap>(image);
    return _ink.get();
}

} // namespace thornvale
