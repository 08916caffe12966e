#include "platform/render/Sprite.h"

#include "platform/render/Resample.h"

#include <cmath>

namespace thornvale {
namespace {

/// Cairo is quick to copy and to stretch, at any strength, but not to turn or to mirror.
bool suitsCairo(const Sprite& sprite, bool smooth)
{
    const Matrix& m = sprite.matrix;
    return !sprite.raster || !smooth || (m.b == 0 && m.c == 0 && m.a > 0);
}

/// Whether the sprite's pixels fall on whole pixels of the target as they are.
bool inPlace(const Sprite& sprite, const Matrix& m)
{
    const bool whole = m.tx == std::round(m.tx) && m.ty == std::round(m.ty);
    return sprite.raster && sprite.alpha == 1 && whole && m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0;
}

void paint(cairo_t* cairo, const Sprite& sprite, const Matrix& m, bool smooth)
{
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cairo, &matrix);
    if (const Raster* raster = sprite.raster) {
        cairo_set_source_surface(cairo, raster->surface(), raster->left, raster->top);
        // Cairo's default filter is several times slower than either.
        cairo_pattern_set_filter(cairo_get_source(cairo),
                                 smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
        if (raster->opaque && inPlace(sprite, m)) {
            // A plain copy, about twice as quick as blending, with the same pixels.
            cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
            cairo_rectangle(cairo, raster->left, raster->top, raster->image.width, raster->image.height);
            cairo_fill(cairo);
            cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
        } else {
            cairo_paint_with_alpha(cairo, sprite.alpha);
        }
    } else {
        cairo_set_source_rgba(cairo, (sprite.color >> 16) / 255.0, (sprite.color >> 8 & 0xff) / 255.0,
                              (sprite.color & 0xff) / 255.0, sprite.alpha);
        cairo_rectangle(cairo, sprite.box.x, sprite.box.y, sprite.box.width, sprite.box.height);
        cairo_fill(cairo);
    }
}

/// Paints a sprite in place band by band: the clear ones are left out, and the solid ones copied, which
/// gives the same pixels as blending them.
void paintBands(cairo_t* cairo, const Raster& raster, const Bands& bands, const Matrix& m)
{
    const cairo_matrix_t matrix{1, 0, 0, 1, m.tx + raster.left, m.ty + raster.top};
    cairo_set_matrix(cairo, &matrix);
    cairo_set_source_surface(cairo, raster.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
    for (const bool solid : {true, false}) {
        for (const Bands::Band& band : bands.bands)
            if (band.solid == solid)
                cairo_rectangle(cairo, band.left, band.top, band.width, band.height);
        cairo_set_operator(cairo, solid ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
        cairo_fill(cairo);
    }
}

} // namespace

void paintSprites(const Surface& target, std::span<const Sprite> sprites, Point shift, bool smooth)
{
    cairo_surface_t* surface = target.get();
    const PixelView view{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                         cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                         cairo_image_surface_get_stride(surface) / 4};
    const Context context = contextOf(target);
    for (const Sprite& sprite : sprites) {
        const Matrix matrix = Matrix{.tx = shift.x, .ty = shift.y} * sprite.matrix;
        const Bands* bands = sprite.raster && inPlace(sprite, matrix) ? sprite.raster->bands() : nullptr;
        if (bands) {
            paintBands(context.get(), *sprite.raster, *bands, matrix);
        } else if (suitsCairo(sprite, smooth)) {
            paint(context.get(), sprite, matrix, smooth);
        } else {
            const Rect area = sprite.raster->area();
            cairo_surface_flush(surface);
            resample(sprite.raster->image, matrix * Matrix{.tx = area.x, .ty = area.y}, sprite.alpha, view,
                     sprite.raster->ink());
            cairo_surface_mark_dirty(surface);
        }
    }
}

} // namespace thornvale
