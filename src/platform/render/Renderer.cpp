#include "platform/render/Renderer.h"

#include "platform/library/Catalog.h"
#include "platform/render/Flattener.h"
#include "platform/render/RasterStore.h"
#include "platform/render/Rasterize.h"

#include <cmath>

namespace thornvale {
namespace {

constexpr std::uint32_t STAGE_BACKGROUND = 0xff1c1433;

} // namespace

Renderer::Renderer(double scale) : _scale(scale), _store(std::make_unique<RasterStore>(scale)) {}

Renderer::~Renderer() = default;

void Renderer::draw(const Node& node, const Target& target, Point origin)
{
    const Flattener::Options options{
        {_scale, static_cast<int>(quality) + 1}, quality != Quality::low, showBoxes};
    const Rect view{0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    _sprites.clear();
    Flattener(*_store, options, view, _sprites).add(node, {_scale, 0, 0, _scale, origin.x, origin.y});

    const Surface surface(cairo_image_surface_create_for_data(static_cast<unsigned char*>(target.pixels),
                                                              CAIRO_FORMAT_ARGB32, target.width,
                                                              target.height, target.stride),
                          &cairo_surface_destroy);
    paintSprites(contextOf(surface).get(), _sprites, {}, options.smooth);
    _store->endFrame();
}

void Renderer::drawStage(const Target& target)
{
    for (std::ptrdiff_t y = 0; y < target.height; ++y) {
        void* row = static_cast<char*>(target.pixels) + y * target.stride;
        std::fill_n(static_cast<std::uint32_t*>(row), target.width, STAGE_BACKGROUND);
    }
    quality = Stage::instance().quality;
    draw(Stage::instance(), target);
}

Image Renderer::picture()
{
    Image image = Raster({0, 0, Stage::WIDTH, Stage::HEIGHT}, {_scale, _scale}).image;
    drawStage(targetOf(image));
    return image;
}

Renderer::Target Renderer::targetOf(Image& image)
{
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
    const ShapeDef& shape =
        *std::get<const ShapeDef*>(Catalog::instance().requireClip(name).placements.at(0).content);
    Raster raster = rasterize(shape, shape.bounds.grown(MARGIN, MARGIN), {1, 1});
    std::ranges::replace_if(
        raster.image.pixels, [](std::uint32_t pixel) { return pixel < FAINT; }, 0);
    raster.trim();
    return raster.area();
}

} // namespace thornvale
