#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Image.h"
#include "platform/render/Coverage.h"

#include <cairo.h>

#include <memory>

namespace thornvale {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A surface over the image's own pixels.
Surface surfaceOf(Image& image);
Context contextOf(const Surface& surface);

/// Something drawn into pixels, ready to be painted.
struct Raster {
    /// Transparent pixels that cover `bounds` at a scale, with the origin on a pixel's corner.
    Raster(const Rect& bounds, Point scale);

    static Rect areaOf(const Rect& bounds, Point scale);

    /// The rectangle that the pixels cover, in pixels from the origin.
    Rect area() const;
    /// Drops the transparent rows and columns around the drawing, and finds out whether it is `opaque`.
    void trim();
    cairo_surface_t* surface() const;
    /// Where it has ink, for painting it in place, and for resampling it. Each asks as it paints, and
    /// from the second time on is told; a raster painted only once is not worth the look.
    const Bands* bands() const;
    const InkMap* ink() const;

    Image image;
    int left = 0;
    int top = 0;
    /// Pixels to a unit of what is drawn.
    Point scale;
    bool opaque = false;
    /// The key under which it is cached.
    std::uint64_t key = 0;

private:
    mutable Surface _surface{nullptr, &cairo_surface_destroy};
    mutable std::unique_ptr<const Bands> _bands;
    mutable std::unique_ptr<const InkMap> _ink;
    mutable bool _placed = false;
    mutable bool _resampled = false;
};

} // namespace thornvale
