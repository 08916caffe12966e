#include "platform/render/Sprite.h"

#include "platform/core/Crew.h"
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
/// gives the same pixels as blending them. Rows that sprites after it hide are left out too, and so are
/// rows outside [first, end).
void paintBands(cairo_t* cairo, const Raster& raster, const Bands& bands, const Matrix& m,
                const HiddenRows& hidden, std::size_t index, int first, int end)
{
    const int x = static_cast<int>(m.tx) + raster.left, y = static_cast<int>(m.ty) + raster.top;
    const cairo_matrix_t matrix{1, 0, 0, 1, 1.0 * x, 1.0 * y};
    cairo_set_matrix(cairo, &matrix);
    cairo_set_source_surface(cairo, raster.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
    const auto shown = [&](int row) { return row >= first && row < end && !hidden.hides(index, row); };
    for (const bool solid : {true, false}) {
        for (const Bands::Band& band : bands.bands) {
            if (band.solid != solid)
                continue;
            for (int top = std::max(band.top, first - y), bottom = std::min(band.top + band.height, end - y);
                 top < bottom;) {
                if (!shown(y + top)) {
                    ++top;
                    continue;
                }
                int last = top + 1;
                while (last < bottom && shown(y + last))
                    ++last;
                cairo_rectangle(cairo, band.left, top, band.width, last - top);
                top = last;
            }
        }
        cairo_set_operator(cairo, solid ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
        cairo_fill(cairo);
    }
}

/// A list of sprites looked over once, so that bands of the target's rows can then be painted apart, on
/// several threads at once. Whatever a raster finds out about itself as it is painted is found out here,
/// on the thread that looks the list over.
class Painting {
public:
    Painting(cairo_surface_t* target, std::span<const Sprite> sprites, Point shift, bool smooth)
        : _width(cairo_image_surface_get_width(target)), _height(cairo_image_surface_get_height(target)),
          _smooth(smooth), _hidden(_width, _height)
    {
        _steps.reserve(sprites.size());
        for (const Sprite& sprite : sprites) {
            Step& step =
                _steps.emplace_back(Step{&sprite, Matrix{.tx = shift.x, .ty = shift.y} * sprite.matrix});
            // A sample reaches half a pixel past the shape, and an edge is smoothed over another.
            const Rect extent = sprite.extent();
            step.top = static_cast<int>(std::floor(extent.y + shift.y)) - 2;
            step.bottom = static_cast<int>(std::ceil(extent.bottom() + shift.y)) + 2;
            if (const Raster* raster = sprite.raster) {
                if (inPlace(sprite, step.matrix))
                    step.bands = raster->bands();
                if (step.bands || suitsCairo(sprite, smooth))
                    raster->surface();
                else
                    step.ink = raster->ink();
            }
        }

        // What the solid parts of sprites painted in place hide of the sprites below them.
        for (std::size_t index = _steps.size(); index-- > 0;) {
            const Step& step = _steps[index];
            if (!step.bands)
                continue;
            const int x = static_cast<int>(step.matrix.tx) + step.sprite->raster->left;
            const int y = static_cast<int>(step.matrix.ty) + step.sprite->raster->top;
            for (const Bands::Band& band : step.bands->bands)
                if (band.solid)
                    _hidden.add(index, x + band.left, y + band.top, band.width, band.height);
        }
    }

    int height() const { return _height; }

    /// Paints the rows [first, end) onto `target`, which holds the pixels of the one looked over.
    void paintRows(cairo_surface_t* target, int first, int end) const
    {
        const PixelView view{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target)), _width,
                             end, cairo_image_surface_get_stride(target) / 4, first};
        const Context context(cairo_create(target), &cairo_destroy);
        cairo_t* cairo = context.get();
        if (first > 0 || end < _height) {
            cairo_rectangle(cairo, 0, first, _width, end - first);
            cairo_clip(cairo);
        }
        for (std::size_t index = 0; index < _steps.size(); ++index) {
            const Step& step = _steps[index];
            const Sprite& sprite = *step.sprite;
            if (step.bottom <= first || step.top >= end)
                continue;
            if (step.bands) {
                paintBands(cairo, *sprite.raster, *step.bands, step.matrix, _hidden, index, first, end);
            } else if (suitsCairo(sprite, _smooth)) {
                paint(cairo, sprite, step.matrix, _smooth);
            } else {
                const Rect area = sprite.raster->area();
                cairo_surface_flush(target);
                resample(sprite.raster->image, step.matrix * Matrix{.tx = area.x, .ty = area.y}, sprite.alpha,
                         view, step.ink);
                cairo_surface_mark_dirty(target);
            }
        }
    }

private:
    struct Step {
        const Sprite* sprite;
        /// To the target's pixels.
        Matrix matrix;
        /// The rows [top, bottom) hold all that it may paint.
        int top = 0;
        int bottom = 0;
        /// For a sprite painted in place.
        const Bands* bands = nullptr;
        /// For a sprite resampled.
        const InkMap* ink = nullptr;
    };

    int _width;
    int _height;
    bool _smooth;
    std::vector<Step> _steps;
    HiddenRows _hidden;
};

} // namespace

void paintSprites(const Surface& target, std::span<const Sprite> sprites, Point shift, bool smooth,
                  Crew* crew)
{
    cairo_surface_t* surface = target.get();
    const Painting painting(surface, sprites, shift, smooth);
    if (!crew || crew->helpers() == 0) {
        painting.paintRows(surface, 0, painting.height());
        return;
    }
    // Each part paints through a surface of its own, over the same pixels. Skies are quick to paint and
    // the ground slow, so each thread takes two parts of the rows, or more while others are still busy.
    cairo_surface_flush(surface);
    const int parts = 2 * (crew->helpers() + 1);
    crew->share(parts, [&](int part) {
        const Surface own(
            cairo_image_surface_create_for_data(cairo_image_surface_get_data(surface), CAIRO_FORMAT_ARGB32,
                                                cairo_image_surface_get_width(surface), painting.height(),
                                                cairo_image_surface_get_stride(surface)),
            &cairo_surface_destroy);
        painting.paintRows(own.get(), painting.height() * part / parts,
                           painting.height() * (part + 1) / parts);
    });
    cairo_surface_mark_dirty(surface);
}

} // namespace thornvale
