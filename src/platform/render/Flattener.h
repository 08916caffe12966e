#pragma once

#include "platform/display/Canvas.h"
#include "platform/render/PixelFilters.h"
#include "platform/render/Sprite.h"

namespace thornvale {

class Node;
class RasterStore;

/// Walks a display list and gives the flat list of sprites that shows it.
class Flattener : private Canvas {
public:
    struct Options {
        FilterSettings filters;
        bool smooth = true;
        bool showBoxes = false;
    };

    /// `view` is the part of the target, in pixels, that is seen.
    Flattener(RasterStore& store, const Options& options, const Rect& view, std::vector<Sprite>& sprites);

    /// Adds a node whose parent is drawn with the transform `parent`.
    void add(const Node& node, const Matrix& parent);

private:
    /// What a node inherits.
    struct State {
        Matrix matrix;
        double alpha = 1;
        ColorTransform color{};
    };

    void _visit(const Node& node, const State& parent);
    void _visitContent(const Node& node, const State& state);
    void _visitLayer(const Node& node, const State& state);
    Raster _paintLayer(const Node& node, const Rect& area, std::span<const Sprite> content,
                       std::span<const Sprite> mask) const;
    void _emit(const Raster& raster, const Matrix& toPixels);

    void drawShape(const ShapeDef& shape) override;
    void drawText(const TextLayout& text, Point corner) override;
    void drawImage(const Image& image) override;
    void drawBox(const Rect& box, Color color) override;

    RasterStore& _store;
    const Options& _options;
    Rect _view;
    std::vector<Sprite>& _sprites;
    State _leaf;
    bool _drawsMask = false;
};

} // namespace thornvale
