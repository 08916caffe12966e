#pragma once

#include "platform/core/Image.h"
#include "platform/display/Stage.h"

#include <filesystem>

namespace thornvale {

class Crew;
class RasterStore;
struct Sprite;

/// Draws display lists into pixels, the same in a window and in a tool.
class Renderer {
public:
    /// Somebody else's pixels: rows of 0x..RRGGBB words, `stride` bytes apart.
    struct Target {
        void* pixels;
        int width;
        int height;
        int stride;
    };

    enum class Pace {
        /// Every picture is final.
        exact,
        /// No frame waits for a large shape: it is coarser until another thread has drawn it. A frame's
        /// rows are painted on several threads.
        live,
    };

    /// `scale` is the size of a stage unit in pixels.
    explicit Renderer(double scale, Pace pace = Pace::exact);
    ~Renderer();

    double scale() const { return _scale; }
    /// Paints a node over what the target holds; `origin` is the pixel at which its parent's origin lies.
    void draw(const Node& node, const Target& target, Point origin = {});
    /// Paints the stage on its background, at the stage's quality.
    void drawStage(const Target& target);
    /// The stage as a picture of its own.
    Image picture();

    static Target targetOf(Image& image);
    /// False if the file cannot be written.
    static bool savePng(Image& image, const std::filesystem::path& file);
    /// Where a shape really has ink, also outside its declared bounds.
    static Rect inkBounds(std::string_view shape);

    Quality quality = Quality::high;
    bool showBoxes = false;

private:
    void _flatten(const Node& node, const Target& target, Point origin);
    void _paint(const Target& target);

    double _scale;
    std::unique_ptr<RasterStore> _store;
    /// Null where everything is painted on the calling thread.
    std::unique_ptr<Crew> _crew;
    std::vector<Sprite> _sprites;
};

} // namespace thornvale
