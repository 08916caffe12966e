#include "platform/render/Sprite.h"

namespace thornvale {

void paintSprites(cairo_t* cairo, std::span<const Sprite> sprites, Point shift, bool smooth)
{
    for (const Sprite& sprite : sprites) {
        const Matrix& m = sprite.matrix;
        const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx + shift.x, m.ty + shift.y};
        cairo_set_matrix(cairo, &matrix);
        if (const Raster* raster = sprite.raster) {
            cairo_set_source_surface(cairo, raster->surface(), raster->left, raster->top);
            // Cairo's default filter is several times slower than either.
            cairo_pattern_set_filter(cairo_get_source(cairo),
                                     smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
            cairo_paint_with_alpha(cairo, sprite.alpha);
        } else {
            cairo_set_source_rgba(cairo, (sprite.color >> 16) / 255.0, (sprite.color >> 8 & 0xff) / 255.0,
                                  (sprite.color & 0xff) / 255.0, sprite.alpha);
            cairo_rectangle(cairo, sprite.box.x, sprite.box.y, sprite.box.width, sprite.box.height);
            cairo_fill(cairo);
        }
    }
}

} // namespace thornvale
