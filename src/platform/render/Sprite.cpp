#include "platform/render/Sprite.h"

#include "platform/render/Resample.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

/// For each row of the target, how many of the first sprites need not paint it, because the sprites after
/// them cover it wholly with solid pixels: the sky and the far hills behind solid ground, for one.
class HiddenRows {
public:
    HiddenRows(int width, int height) : _width(width), _until(static_cast<std::size_t>(height)) {}

    /// Adds, from the last sprite back, the solid rectangle of the sprite `index`.
    void add(std::size_t index, int left, int top, int width, int height)
    {
        // Nothing lies below the first sprite.
        if (index == 0)
            return;
        if (_spans.empty())
            _spans.resize(_until.size());
        const int right = std::min(left + width, _width), bottom = std::min(top + height, rows());
        left = std::max(left, 0);
        for (int y = std::max(top, 0); y < bottom && left < right; ++y) {
            auto& spans = _spans[y];
            if (_until[y] != 0)
                continue;
            // Merged into the spans, which stay sorted and apart.
            int from = left, to = right;
            const auto first =
                std::ranges::find_if(spans, [&](const Span& span) { return span.second >= from; });
            auto last = first;
            for (; last != spans.end() && last->first <= to; ++last) {
                from = std::min(from, last->first);
                to = std::max(to, last->second);
            }
            spans.insert(spans.erase(first, last), {from, to});
            if (spans.size() == 1 && spans[0] == Span{0, _width})
                _until[y] = index;
        }
    }

    /// Whether the sprite `index` need not paint the row y.
    bool hides(std::size_t index, int y) const { return y >= 0 && y < rows() && index < _until[y]; }

private:
    using Span = std::pair<int, int>;

    int rows() const { return static_cast<int>(_until.size()); }

    int _width;
    std::vector<std::size_t> _until;
    std::vector<std::vector<Span>> _spans;
};

/// Paints a sprite in place band by band: the clear ones are left out, and the solid ones copied, which
/// gives the same pixels as blending them. Rows that sprites after it hide are left out too.
void paintBands(cairo_t* cairo, const Raster& raster, const Bands& bands, const Matrix& m,
                const HiddenRows& hidden, std::size_t index)
{
    const int x = static_cast<int>(m.tx) + raster.left, y = static_cast<int>(m.ty) + raster.top;
    const cairo_matrix_t matrix{1, 0, 0, 1, 1.0 * x, 1.0 * y};
    cairo_set_matrix(cairo, &matrix);
    cairo_set_source_surface(cairo, raster.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
    for (const bool solid : {true, false}) {
        for (const Bands::Band& band : bands.bands) {
            if (band.solid != solid)
                continue;
            for (int top = band.top, end = band.top + band.height; top < end;) {
                if (hidden.hides(index, y + top)) {
                    ++top;
                    continue;
                }
                int bottom = top + 1;
                while (bottom < end && !hidden.hides(index, y + bottom))
                    ++bottom;
                cairo_rectangle(cairo, band.left, top, band.width, bottom - top);
                top = bottom;
            }
        }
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
    const auto matrixOf = [&](const Sprite& sprite) {
        return Matrix{.tx = shift.x, .ty = shift.y} * sprite.matrix;
    };

    // What the sprites painted in place know of their ink, and what their solid parts hide.
    std::vector<const Bands*> bands(sprites.size());
    HiddenRows hidden(view.width, view.height);
    for (std::size_t index = sprites.size(); index-- > 0;) {
        const Sprite& sprite = sprites[index];
        const Matrix matrix = matrixOf(sprite);
        if (!sprite.raster || !inPlace(sprite, matrix))
            continue;
        bands[index] = sprite.raster->bands();
        const int x = static_cast<int>(matrix.tx) + sprite.raster->left;
        const int y = static_cast<int>(matrix.ty) + sprite.raster->top;
        if (bands[index]) {
            for (const Bands::Band& band : bands[index]->bands)
                if (band.solid)
                    hidden.add(index, x + band.left, y + band.top, band.width, band.height);
        }
    }

    const Context context = contextOf(target);
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const Sprite& sprite = sprites[index];
        const Matrix matrix = matrixOf(sprite);
        if (bands[index]) {
            paintBands(context.get(), *sprite.raster, *bands[index], matrix, hidden, index);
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
