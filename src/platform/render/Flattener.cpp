/*
 * Walks the tree depth first, passing matrix, alpha and colour down, and appends sprites in
 * painting order. A leaf paints back into this object as its Canvas, and the draw methods read the
 * leaf's state from `_leaf`. A node with filters or a mask goes through nested Flatteners into one
 * raster instead, cached under a hash of what it shows and emitted as a single sprite.
 */
#include "platform/render/Flattener.h"

#include "platform/core/Hash.h"
#include "platform/display/Container.h"
#include "platform/library/Definitions.h"
#include "platform/render/RasterStore.h"
#include "platform/text/TextLayout.h"

#include <cmath>

namespace thornvale {
namespace {

constexpr double FAINTEST = 1.0 / 255;
constexpr double BOX_OPACITY = 0.45;
/// How far beyond the right edge, in stage units, shapes are drawn ahead: the world comes from there.
constexpr double LOOK_AHEAD = 700;
/// How far, in stage units, a layer may show beyond its node's bounds.
constexpr double LAYER_MARGIN = 120;

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

/// Whether the transform only moves or mirrors something drawn at this scale.
bool keepsPixels(const Matrix& matrix, double scale)
{
    return matrix.b == 0 && matrix.c == 0 && near(std::abs(matrix.a), scale) &&
           near(std::abs(matrix.d), scale);
}

void snap(Matrix& matrix)
{
    // Halves always go up, 2.5 to 3 and -2.5 to -2, so things a whole number of pixels apart stay
    // so across zero, which rounding away from zero would break.
    matrix.tx = std::floor(matrix.tx + 0.5);
    matrix.ty = std::floor(matrix.ty + 0.5);
}

Rect extentOf(std::span<const Sprite> sprites)
{
    Rect all;
    for (const Sprite& sprite : sprites)
        all = all.united(sprite.extent());
    return all;
}

void addTo(Hash& key, std::span<const Sprite> sprites)
{
    // The count marks where one list ends, since content and mask are added to the same key.
    key.add(sprites.size());
    for (const Sprite& sprite : sprites) {
        const Matrix& m = sprite.matrix;
        key.add(sprite.raster ? sprite.raster->key : 0, sprite.alpha, sprite.box.width, sprite.box.height);
        // Steps of 1/4096 keep tiny arithmetic differences from giving a new key.
        for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty})
            key.add(std::llround(value * 4096));
    }
}

struct AddFilter {
    void operator()(const GlowFilter& f) const
    {
        key.add(f.color, f.alpha, f.blurX, f.blurY, f.strength, f.quality);
    }
    void operator()(const BlurFilter& f) const { key.add(f.blurX, f.blurY, f.quality); }
    void operator()(const ColorMatrixFilter& filter) const
    {
        for (const double value : filter.matrix)
            key.add(value);
    }

    Hash& key;
};

} // namespace

Flattener::Flattener(RasterStore& store, const Options& options, const Rect& view,
                     std::vector<Sprite>& sprites)
    : _store(store), _options(options), _view(view), _sprites(sprites)
{
}

void Flattener::add(const Node& node, const Matrix& parent)
{
    _visit(node, {parent});
}

void Flattener::_visit(const Node& node, const State& parent)
{
    State state{parent.matrix * node.matrix(), parent.alpha * std::min(node.alpha(), 1.0), parent.color};
    const bool faint = state.alpha < FAINTEST && !_options.showBoxes;
    // Masks are skipped here because they are drawn only through the nodes that use them. A
    // flattened matrix, such as one with a scale of 0, would show nothing.
    if (!node.visible() || node.isMask() || faint || !state.matrix.invertible())
        return;
    if (node.colorTransform() != ColorTransform{})
        state.color = state.color * node.colorTransform();
    // Level by level, so that the children of a scrolling container never shift against one another.
    if (node.cacheAsBitmap || keepsPixels(state.matrix, _options.filters.scale))
        snap(state.matrix);

    if (node.filters().empty() && !node.mask())
        _visitContent(node, state);
    else
        _visitLayer(node, state);
}

void Flattener::_visitContent(const Node& node, const State& state)
{
    if (const Container* container = node.asContainer()) {
        for (const Ref<Node>& child : container->children())
            _visit(*child, state);
    } else {
        // Must be set just before `paint`, which calls the draw methods below.
        _leaf = state;
        node.paint(*this);
    }
}

void Flattener::_visitLayer(const Node& node, const State& state)
{
    const double margin = LAYER_MARGIN * _options.filters.scale;
    if (!state.matrix.apply(node.localBounds()).grown(margin, margin).overlaps(_view))
        return;

    // The layer is drawn around its own origin, so merely moving it finds it in the cache.
    Matrix place{.tx = state.matrix.tx, .ty = state.matrix.ty};
    snap(place);
    const Matrix local{state.matrix.a, state.matrix.b, state.matrix.c, state.matrix.d};
    // The view in the layer's own coordinates, grown so that content just out of sight can still
    // feed a glow or blur that reaches into it.
    const Rect view = place.inverted().apply(_view).grown(margin, margin);

    std::vector<Sprite> content, mask;
    // Only the matrix is handed on. The node's alpha and colour are applied once to the finished
    // layer, so overlapping children do not show through one another.
    Flattener(_store, _options, view, content)._visitContent(node, {local});
    Rect area = extentOf(content).intersected(view);
    if (const Ref<Node> maskNode = node.mask()) {
        Flattener masker(_store, _options, view, mask);
        masker._drawsMask = true;
        // Goes through the stage, because the mask may have a different parent from the node.
        const Matrix toNode = node.stageMatrix().inverted() * maskNode->stageMatrix();
        if (toNode.invertible())
            masker._visitContent(*maskNode, {local * toNode});
        // Only a single box that is neither rotated nor skewed can be compared with the view by
        // its extent alone.
        const bool upright =
            mask.size() == 1 && !mask[0].raster && mask[0].matrix.b == 0 && mask[0].matrix.c == 0;
        // Half a pixel of slack on each side makes up for the snapping of `place`.
        const Rect shown = place.apply(extentOf(mask)).grown(0.5, 0.5).intersected(_view);
        // A mask that hides nothing in view needs no layer.
        if (upright && node.filters().empty() && near(shown.width, _view.width) &&
            near(shown.height, _view.height))
            return _visitContent(node, state);
        area = area.intersected(extentOf(mask));
    }
    if (area.empty())
        return;

    // The key takes the area before the filters widen it. That is enough, as the widening follows
    // from the filters, which are added below.
    Hash key(_options.filters.mostPasses, _options.smooth, std::lround(area.width), std::lround(area.height));
    addTo(key, content);
    addTo(key, mask);
    for (const Filter& filter : node.filters()) {
        std::visit(AddFilter{key}, filter);
        const Point reach = reachOf(filter, _options.filters);
        area = area.grown(reach.x, reach.y);
    }
    // The nested Flatteners had a `_leaf` of their own, so this one still needs the node's state
    // for `_emit`.
    _leaf = state;
    // The layer is painted only when the cache has no raster for the key.
    _emit(_store.passing().get(key, [&] { return _paintLayer(node, area, content, mask); }), place);
}

Raster Flattener::_paintLayer(const Node& node, const Rect& area, std::span<const Sprite> content,
                              std::span<const Sprite> mask) const
{
    Raster layer(area, {1, 1});
    // Brings the area's corner to pixel (0, 0) of the image.
    const Point shift{-layer.area().x, -layer.area().y};
    paintSprites(surfaceOf(layer.image), content, shift, _options.smooth);
    if (!mask.empty()) {
        Raster stencil(area, {1, 1});
        paintSprites(surfaceOf(stencil.image), mask, shift, _options.smooth);
        const Context context = contextOf(surfaceOf(layer.image));
        // DEST_IN multiplies the layer by the stencil's alpha and ignores the stencil's colours.
        cairo_set_source_surface(context.get(), stencil.surface(), 0, 0);
        cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_IN);
        cairo_paint(context.get());
    }
    // Filters come after the mask, so that a glow follows the masked outline. Each works on the
    // result of the one before.
    for (const Filter& filter : node.filters())
        applyFilter(layer.image, filter, _options.filters);
    return layer;
}

void Flattener::_emit(const Raster& raster, const Matrix& toPixels)
{
    if (_leaf.alpha < FAINTEST)
        return;
    // Undoes the scale the raster was drawn at: one drawn at 2 and shown at 2 gets a factor of 1.
    Matrix matrix = toPixels * Matrix{1 / raster.scale.x, 0, 0, 1 / raster.scale.y};
    if (keepsPixels(matrix, 1)) {
        // `keepsPixels` allows a tiny error. Rounding makes the factors exactly 1 or -1 and the
        // position whole, so pixels land on pixels.
        matrix = {std::round(matrix.a), 0, 0, std::round(matrix.d), matrix.tx, matrix.ty};
        snap(matrix);
    }
    // Cairo refuses, for good, a transform that shrinks a thing to nearly nothing.
    const double determinant = std::abs(matrix.a * matrix.d - matrix.b * matrix.c);
    const double longest =
        std::max({std::abs(matrix.a), std::abs(matrix.b), std::abs(matrix.c), std::abs(matrix.d)});
    // The determinant over the longest entry estimates the shorter side's scale. Factors 0.5 and
    // 0.001 give 0.0005, below 0.5 / 256 = 0.00195, and are dropped; 0.5 and 0.01 give 0.005 and
    // stay.
    if (determinant > longest / 256)
        _sprites.push_back({&_store.recolored(raster, _leaf.color), matrix, _leaf.alpha});
}

void Flattener::drawShape(const ShapeDef& shape)
{
    const Rect extent = _leaf.matrix.apply(shape.bounds);
    // A shape out of view is not emitted, but one starting less than LOOK_AHEAD past the right
    // edge is prepared: at a scale of 2, within 1400 pixels.
    if (extent.overlaps(_view))
        _emit(_store.shape(shape, _leaf.matrix), _leaf.matrix);
    else if (extent.x > _view.right() && extent.x < _view.right() + LOOK_AHEAD * _options.filters.scale)
        _store.prepare(shape, _leaf.matrix);
}

void Flattener::drawText(const TextLayout& text, Point corner)
{
    const Matrix matrix = _leaf.matrix * Matrix{.tx = corner.x, .ty = corner.y};
    if (!text.glyphs.empty() && matrix.apply(Rect{0, 0, text.width, text.height}).overlaps(_view))
        _emit(_store.text(text, matrix), matrix);
}

void Flattener::drawImage(const Image& image)
{
    _emit(_store.image(image), _leaf.matrix);
}

void Flattener::drawBox(const Rect& box, Color color)
{
    // In a mask the box is fully opaque, so that it cuts a clean stencil. Elsewhere boxes appear
    // only when the options ask for them.
    if (_drawsMask || _options.showBoxes)
        _sprites.push_back({nullptr, _leaf.matrix, _drawsMask ? 1 : BOX_OPACITY, box, color});
}

} // namespace thornvale
