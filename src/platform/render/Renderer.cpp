/*
 * Paints a tree of nodes in two passes: _flatten turns it into a list of sprites, back to front,
 * and _paint puts them on the target. The sprites refer to rasters in the store, so the store's
 * endFrame has to come after painting. The sprite list is kept between frames for its memory and
 * cleared before it is filled again. For the stage, whatever lies behind a covering picture is
 * left out.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Crew.h"
#include "platform/library/Catalog.h"
#include "platform/render/Flattener.h"
#include "platform/render/RasterStore.h"
#include "platform/render/Rasterize.h"

#include <cmath>

namespace thornvale {
namespace {

constexpr std::uint32_t STAGE_BACKGROUND = 0xff1c1433;

/// Threads that help paint a frame, besides the one that asks for it.
int paintingHelpers()
{
    constexpr unsigned MOST = 3;
    // Eight hardware threads give 3 helpers and two give 1. An unknown count is reported as 0 and
    // gives none.
    return static_cast<int>(std::min(MOST, std::max(std::thread::hardware_concurrency(), 1U) - 1));
}

bool hides(const Sprite& sprite, const Renderer::Target& target)
{
    const Matrix& m = sprite.matrix;
    // Unscaled, unturned and at full alpha, the raster's opaque pixels replace what is below them.
    // Holding two opposite corners then means covering the whole target.
    const bool copied = m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 && sprite.alpha == 1;
    return copied && sprite.raster && sprite.raster->opaque && sprite.extent().contains({0, 0}) &&
           sprite.extent().contains({1.0 * target.width, 1.0 * target.height});
}

} // namespace

Renderer::Renderer(double scale, Pace pace)
    : _scale(scale), _store(std::make_unique<RasterStore>(scale, pace == Pace::live))
{
    if (pace == Pace::live && paintingHelpers() > 0)
        _crew = std::make_unique<Crew>(paintingHelpers());
}

Renderer::~Renderer() = default;

void Renderer::draw(const Node& node, const Target& target, Point origin)
{
    _flatten(node, target, origin);
    _paint(target);
}

void Renderer::drawStage(const Target& target)
{
    // Overwrites the public field, so a later draw uses the stage's quality too unless it is set
    // again.
    quality = Stage::instance().quality;
    _flatten(Stage::instance(), target, {});

    // Nothing below a sky or a full-screen picture needs painting.
    const auto cover = std::find_if(_sprites.rbegin(), _sprites.rend(),
                                    [&](const Sprite& sprite) { return hides(sprite, target); });
    if (cover != _sprites.rend()) {
        // The search runs from the front sprite backwards, and base() points one past the find.
        // Less one, it is the cover itself, which stays as the first sprite.
        _sprites.erase(_sprites.begin(), cover.base() - 1);
    } else {
        for (std::ptrdiff_t y = 0; y < target.height; ++y) {
            // Rows are reached by stride, which counts bytes and may be more than the width needs.
            void* row = static_cast<char*>(target.pixels) + y * target.stride;
            std::fill_n(static_cast<std::uint32_t*>(row), target.width, STAGE_BACKGROUND);
        }
    }
    _paint(target);
}

void Renderer::_flatten(const Node& node, const Target& target, Point origin)
{
    const Flattener::Options options{
        {_scale, static_cast<int>(quality) + 1}, quality != Quality::low, showBoxes};
    const Rect view{0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    _sprites.clear();
    Flattener(*_store, options, view, _sprites).add(node, {_scale, 0, 0, _scale, origin.x, origin.y});
}

void Renderer::_paint(const Target& target)
{
    const Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(target.pixels),
                                                              CAIRO_FORMAT_ARGB32, target.width,
                                                              target.height, target.stride),
                          &cairo_surface_destroy);
    paintSprites(surface, _sprites, {}, quality != Quality::low, _crew.get());
    // May drop rasters that _sprites still points to, so the list must not be read again before
    // _flatten clears it.
    _store->endFrame();
}

Image Renderer::picture()
{
    // The raster serves only to round the scaled stage size to whole pixels.
    Image image = Raster({0, 0, Stage::WIDTH, Stage::HEIGHT}, {_scale, _scale}).image;
    drawStage(targetOf(image));
    return image;
}

Renderer::Target Renderer::targetOf(Image& image)
{
    // Points into the image's own vector, so the target is good only until that is resized or
    // gone.
    return {image.pixels.data(), image.width, image.height, image.width * 4};
}

bool Renderer::savePng(Image& image, const std::filesystem::path& file)
{
    return cairo_surface_write_to_png(surfaceOf(image).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

Rect Renderer::inkBounds(std::string_view name)
{
    constexpr double MARGIN = 40;
    constexpr std::uint32_t FAINT = 0x18000000;
    // The clip's first placement must hold a shape: at throws if there is no placement, and get if
    // it holds something else.
    const ShapeDef& shape =
        *std::get<const ShapeDef*>(Catalog::instance().requireClip(name).placements.at(0).content);
    // At scale 1 pixels are units, so the area can be returned as it is. Ink more than the margin
    // outside the bounds is not seen.
    Raster raster = ShapeJob(shape, {1, 1}, MARGIN)();
    // Alpha is the top byte, so comparing whole words compares alpha first: anything below 0x18,
    // or 24 of 255, counts as empty. The second trim then cuts those edges off and moves left and
    // top along.
    std::ranges::replace_if(
        raster.image.pixels, [](std::uint32_t pixel) { return pixel < FAINT; }, 0);
    raster.trim();
    return raster.area();
}

} // namespace thornvale
