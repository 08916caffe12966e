/*
 * Draws shapes and texts into new rasters. A ShapeJob fetches its SVG text when it is built and
 * renders it with librsvg when it is called, so the call itself does not go to the catalog and can
 * run on another thread. A resized shape is rendered from its uncut original, then cut into
 * borders and middles that are stretched or tiled to the new size. Text is laid down as glyph
 * outlines and filled in one go. Both end by trimming the raster.
 */
#include "platform/render/Rasterize.h"

#include "platform/core/FatalError.h"
#include "platform/library/Catalog.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

#include <cairo-ft.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace thornvale {
namespace {

/// A run of source pixels and the run that it is stretched to.
struct Cut {
    int from, length;
    int to, newLength;
};

/// The cuts along one axis: a border, the middle once or many times, a border.
std::vector<Cut> cutsOf(const Slicing& slicing, double start, double size, double scale, int firstPixel,
                        int pixels, int newPixels)
{
    // Turns a position in units into a pixel index within the raster, whose first pixel lies at
    // firstPixel.
    const auto pixelAt = [&](double position) {
        return static_cast<int>(std::lround(position * scale)) - firstPixel;
    };
    // The clamps leave the middle at least one pixel, so the division by it below is sound even if
    // the borders meet.
    const int before = std::clamp(pixelAt(start + slicing.before), 0, pixels - 1);
    const int after = std::clamp(pixels - pixelAt(start + size - slicing.after), 0, pixels - before - 1);
    const int middle = pixels - before - after;
    // With no room for a middle, the whole axis is squeezed as one piece.
    if (newPixels <= before + after)
        return {{0, pixels, 0, newPixels}};

    const int newMiddle = newPixels - before - after;
    // Takes the number of tiles that comes nearest to their natural size. A middle of 10 pixels
    // that has to fill 26 gives (26 + 5) / 10 = 3 tiles.
    const int count = slicing.tiled ? std::max((newMiddle + middle / 2) / middle, 1) : 1;
    std::vector<Cut> cuts{{0, before, 0, before}, {pixels - after, after, newPixels - after, after}};
    for (int tile = 0; tile < count; ++tile) {
        // Both ends come from the same division, so tiles meet without gaps: 26 pixels in 3 tiles
        // start at 0, 8 and 17 and are 8, 9 and 9 wide.
        const int offset = newMiddle * tile / count;
        cuts.push_back({before, middle, before + offset, newMiddle * (tile + 1) / count - offset});
    }
    // A border of no pixels would make rasterizeSliced divide by zero.
    std::erase_if(cuts, [](const Cut& cut) { return cut.newLength == 0; });
    return cuts;
}

cairo_font_face_t* faceOf(const Font& font)
{
    // Faces are kept for good under the font's address, so a font must stay alive once it has been
    // used. The map has no lock: text has to be rasterized on one thread at a time, while a
    // ShapeJob does not come here.
    static auto& faces = *new std::map<const Font*, cairo_font_face_t*>;
    cairo_font_face_t*& face = faces[&font];
    if (!face)
        face = cairo_ft_font_face_create_for_ft_face(font.face(), FT_LOAD_NO_HINTING);
    return face;
}

Raster rasterizeSliced(const ShapeDef& resized, const Raster& uncut)
{
    Raster raster(resized.bounds, uncut.scale);
    const Rect& bounds = resized.uncut->bounds;
    const auto& [across, down] = resized.slicing;
    const std::vector<Cut> columns = cutsOf(across, bounds.x, bounds.width, uncut.scale.x, uncut.left,
                                            uncut.image.width, raster.image.width);
    const std::vector<Cut> rows = cutsOf(down, bounds.y, bounds.height, uncut.scale.y, uncut.top,
                                         uncut.image.height, raster.image.height);

    // The context holds its own reference to the surface, so the temporary may go.
    const Context context = contextOf(surfaceOf(raster.image));
    cairo_t* cairo = context.get();
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    for (const Cut& row : rows) {
        for (const Cut& column : columns) {
            // A piece is a surface of its own, so that padding repeats its edge pixels and
            // smoothing does not pick up colour from the nebouring piece.
            const Surface piece(cairo_surface_create_for_rectangle(uncut.surface(), column.from, row.from,
                                                                   column.length, row.length),
                                &cairo_surface_destroy);
            cairo_identity_matrix(cairo);
            // The rectangle is laid down in target pixels before the matrix changes; the shift and
            // scale that follow affect only the source.
            cairo_rectangle(cairo, column.to, row.to, column.newLength, row.newLength);
            cairo_translate(cairo, column.to, row.to);
            cairo_scale(cairo, static_cast<double>(column.newLength) / column.length,
                        static_cast<double>(row.newLength) / row.length);
            cairo_set_source_surface(cairo, piece.get(), 0, 0);
            cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
            cairo_fill(cairo);
        }
    }
    return raster;
}

} // namespace

ShapeJob::ShapeJob(const ShapeDef& shape, Point scale, double margin) : _shape(shape), _scale(scale)
{
    // A resized shape has no drawing of its own to render, so the view is that of the uncut one.
    const ShapeDef& drawn = shape.uncut ? *shape.uncut : shape;
    _view = drawn.bounds.grown(margin, margin);
    const Rect pixels = Raster::areaOf(_view, scale);
    // The whole pixels are turned back into units, so that the document fills them exactly. A view
    // from 10.3 to 15.3 at scale 2 covers pixels 20 to 31, and so asks for 10 to 15.5.
    _svg = Catalog::instance().document(drawn, Matrix{1 / scale.x, 0, 0, 1 / scale.y}.apply(pixels),
                                        static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

Raster ShapeJob::operator()() const
{
    Raster raster(_view, _scale);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(_svg.data()), _svg.size(), &error),
        &g_object_unref);
    const RsvgRectangle viewport{0, 0, raster.area().width, raster.area().height};
    if (handle)
        rsvg_handle_render_document(handle.get(), contextOf(surfaceOf(raster.image)).get(), &viewport,
                                    &error);
    // Without a handle, the error is set by the parser and ends up here too. The owner frees it
    // even as the exception leaves.
    if (const std::unique_ptr<GError, decltype(&g_error_free)> problem(error, &g_error_free); problem)
        throw FatalError(_shape.origin.text() + ": " + problem->message);

    // Slicing comes before trimming, because the cuts are reckoned from the full bounds.
    if (_shape.uncut)
        raster = rasterizeSliced(_shape, raster);
    raster.trim();
    return raster;
}

Raster rasterize(const TextLayout& text, Point scale)
{
    // Accents, descenders and swashes may reach beyond the lines.
    const double overhang = text.size / 4;
    Raster raster(Rect{0, 0, text.width, text.height}.grown(overhang, overhang), scale);
    {
        // The inner block ends the context before trim replaces the pixels that it draws on.
        const Context context = contextOf(surfaceOf(raster.image));
        cairo_t* cairo = context.get();
        const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), &cairo_font_options_destroy);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cairo, options.get());
        // Shifts by whole pixels before scaling, so the text's origin falls on the corner of pixel
        // (-left, -top).
        cairo_translate(cairo, -raster.left, -raster.top);
        cairo_scale(cairo, scale.x, scale.y);
        cairo_set_font_size(cairo, text.size);
        // As outlines: Cairo would put glyph bitmaps on whole pixels and spoil the spacing.
        for (const TextLayout::Glyph& glyph : text.glyphs) {
            // Only the height is rounded, which puts baselines on whole pixel rows: 10.3 at scale
            // 2 is 20.6, becomes 21, and goes back as 10.5. Across, the fraction stays, and with
            // it the spacing.
            const cairo_glyph_t placed{glyph.index, glyph.at.x, std::round(glyph.at.y * scale.y) / scale.y};
            cairo_set_font_face(cairo, faceOf(*glyph.font));
            cairo_glyph_path(cairo, &placed, 1);
        }
        cairo_set_source_rgb(cairo, (text.color >> 16) / 255.0, (text.color >> 8 & 0xff) / 255.0,
                             (text.color & 0xff) / 255.0);
        cairo_fill(cairo);
    }
    raster.trim();
    return raster;
}

} // namespace thornvale
