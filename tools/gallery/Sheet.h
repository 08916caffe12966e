#pragma once

#include "platform/render/Renderer.h"

namespace thornvale {

/// A contact sheet: a clip's frames side by side, a level chunk whole over its biome.
class Sheet {
public:
    struct Options {
        double scale = 1;
        int width = 1600;
        /// Frames to show; when empty, up to `most` of them, evenly spread.
        std::vector<int> frames;
        int most = 24;
        std::vector<std::string> skins;
        std::string biome;
        std::string background = "#b9a9c4";
        bool boxes = false;
        bool stage = false;
    };

    explicit Sheet(Options options);

    void add(const std::string& symbol);
    /// True while nothing has been drawn.
    bool empty() const { return _cells.empty(); }
    Image finish();

private:
    struct Cell {
        Image picture;
        std::string caption;
        bool startsRow;
    };

    void _add(const std::string& symbol, const std::string& skin);
    std::vector<int> _framesOf(int total) const;
    Image _blank(int width, int height) const;
    void _drawBiome(const std::string& symbol, Image& picture, Point origin);

    Options _options;
    Renderer _renderer;
    std::vector<Cell> _cells;
};

} // namespace thornvale
