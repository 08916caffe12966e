/*
 * Draws symbols of the library frame by frame and packs the pictures into one captioned image. For
 * each skin, add() wraps the symbol in a small clip of its own and plays it twice: once to measure
 * an area that fits the chosen frames, once to draw each of them into a cell. The cells gather in
 * _cells, whose size also names the wrapper clips. finish() lays the cells out in rows and copies
 * them into the sheet, so it comes after the last add().
 */
#include "Sheet.h"

#include "platform/library/Catalog.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace thornvale {
namespace {

// Used both as a margin in the clip's units, before scaling, and as the space between cells in
// pixels of the sheet.
constexpr int GAP = 6;
constexpr int CAPTION_HEIGHT = 16;
// How far below the picture's top a chunk's own y of 0 lies, in units.
constexpr double GROUND_Y = 560;

/// The first prefix that a chunk's name begins with gives its biome.
constexpr std::pair<std::string_view, std::string_view> BIOMES[] = {
    {"Tuto", "ruins"},        {"T", "town"},    {"Cm", "town"},    {"SeqDiveTown", "town"},
    {"SeqProj", "town"},      {"V", "village"}, {"Cc", "village"}, {"SeqDiveVillage", "village"},
    {"SeqFlower", "village"}, {"", "ruins"},
};

bool isChunk(const std::string& symbol)
{
    const ClipDef& definition = Catalog::instance().requireClip(symbol);
    return definition.className == "Sequence" || symbol == "TutoSign" || symbol == "SeqStatue";
}

/// The bounds of what a node draws, whatever bounds it declares.
Rect drawnBounds(const Node& node)
{
    const Container* container = node.asContainer();
    if (!container)
        return node.stageBounds();
    // A mask limits what shows, so its bounds stand for the whole container, however far the
    // children reach.
    if (const Ref<Node> mask = node.mask(); mask)
        return mask->stageBounds();
    Rect all;
    for (const Ref<Node>& child : container->children())
        all = all.united(drawnBounds(*child));
    return all;
}

/// Plays a new clip of `holder` and shows `visit` each of the frames.
template <class Visit>
void playThrough(const std::string& holder, const std::vector<int>& frames, Visit visit)
{
    // `frames` must not be empty, since its maximum ends the loop. If the placed symbol is not a
    // clip, the wrapper itself is played and passed to `visit`.
    const Ref<Clip> wrapper = create(holder);
    Stage::instance().addChild(wrapper);
    Clip* placed = wrapper->childAt(0).as<Clip>();
    Clip& clip = placed ? *placed : *wrapper;
    clip.stop();
    // Frames that were not asked for are stepped through as well: for 1 and 5, the clip still
    // passes 2, 3 and 4, so that clips nested in it have played as long as they would have by
    // then.
    for (int frame = 1; frame <= std::ranges::max(frames); ++frame) {
        if (frame > 1) {
            Clip::advanceAll();
            clip.stopAt(frame);
        }
        if (std::ranges::count(frames, frame) > 0)
            visit(clip, frame);
    }
    wrapper->remove();
    Frames::release();
}

// Nothing is clipped here: the picture must lie wholly inside the sheet, which finish() ensures by
// the size it computes.
void copyInto(Image& sheet, const Image& picture, int left, int top)
{
    for (std::ptrdiff_t y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels.begin() + y * picture.width, picture.width,
                    sheet.pixels.begin() + (top + y) * sheet.width + left);
}

} // namespace

// _renderer reads the scale from _options, not from the moved parameter, so _options must stay
// declared before it.
Sheet::Sheet(Options options) : _options(std::move(options)), _renderer(_options.scale)
{
    _renderer.showBoxes = _options.boxes;
    // An empty name stands for no skin; without this entry the loop in add() would draw nothing.
    if (_options.skins.empty())
        _options.skins.emplace_back();
}

void Sheet::add(const std::string& symbol)
{
    // Drawing an unknown name would report it once for every step that looks it up.
    if (!Library::has(symbol))
        return Library::fault("the symbol \"" + symbol + "\" is missing from the assets");
    for (const std::string& skin : _options.skins)
        _add(symbol, skin);
}

void Sheet::_add(const std::string& symbol, const std::string& skin)
{
    // Each call adds at least one cell, so the name is new each time: "sheet0", then "sheet3" if
    // the first symbol gave three cells.
    const std::string dressed = "sheet" + std::to_string(_cells.size());
    Library::addClips("<library><clip name='" + dressed + "'><place symbol='" + symbol + "'" +
                          (skin.empty() ? "" : " skin='" + skin + "'") + "/></clip></library>",
                      "gallery");

    const std::vector<int> frames = _framesOf(Library::totalFrames(symbol));
    const bool chunk = isChunk(symbol);
    Rect area;
    // All frames share one area, so that the drawing keeps its place from picture to picture
    // instead of being fitted anew to each frame.
    playThrough(dressed, frames, [&](const Clip& clip, int) {
        area = area.united(chunk ? clip.localBounds() : drawnBounds(clip).grown(GAP, GAP));
    });
    // Of a chunk only the right edge is measured; it starts at x 0 and is as high as the stage. A
    // right edge of 2400 at scale 0.5 gives a picture 1200 pixels wide with the chunk's origin at
    // y 280.
    if (chunk)
        area = {0, -GROUND_Y, std::max(area.right(), 1.0), Stage::HEIGHT};
    else if (_options.stage)
        area = {0, 0, Stage::WIDTH, Stage::HEIGHT};

    playThrough(dressed, frames, [&](const Clip& clip, int frame) {
        const Point origin{std::round(-area.x * _options.scale), std::round(-area.y * _options.scale)};
        Image picture = _blank(static_cast<int>(area.width * _options.scale),
                               static_cast<int>(area.height * _options.scale));
        // Drawn first so that it lies behind the chunk, and from the picture's top rather than
        // from the chunk's origin.
        if (chunk)
            _drawBiome(symbol, picture, {origin.x, 0});
        _renderer.draw(clip, Renderer::targetOf(picture), origin);

        // The frames are sorted, so the front one is visited first. It alone carries the name, and
        // it begins a new row if more than two frames follow each other.
        const bool first = frame == frames.front();
        std::string caption = first ? (skin.empty() ? symbol : skin) + " " : "";
        if (clip.totalFrames() > 1)
            caption += std::to_string(frame) + " " + std::string(clip.currentFrameLabel());
        _cells.push_back({std::move(picture), caption, first && frames.size() > 2});
    });
}

std::vector<int> Sheet::_framesOf(int total) const
{
    // Frames beyond the clip's end are dropped. If that leaves none, the even spread is used as if
    // none had been asked for.
    std::vector<int> frames;
    std::ranges::copy_if(_options.frames, std::back_inserter(frames),
                         [total](int frame) { return frame <= total; });
    std::ranges::sort(frames);
    // Both ends are included: 10 frames with `most` at 4 give 1, 4, 7 and 10. A single frame is
    // handled apart, since count - 1 would divide by zero.
    if (frames.empty())
        for (int index = 0, count = std::min(total, _options.most); index < count; ++index)
            frames.push_back(count == 1 ? 1 : 1 + index * (total - 1) / (count - 1));
    return frames;
}

Image Sheet::_blank(int width, int height) const
{
    // Skips the "#" and reads the rest as hexadecimal; the alpha added below turns "#b9a9c4" into
    // 0xffb9a9c4.
    const auto color = static_cast<std::uint32_t>(std::stoul(_options.background.substr(1), nullptr, 16));
    Image image{std::max(width, 1), std::max(height, 1), {}};
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0xff000000 | color);
    return image;
}

void Sheet::_drawBiome(const std::string& symbol, Image& picture, Point origin)
{
    // The last row's empty prefix fits every name, so a row is always found. Longer prefixes must
    // precede shorter ones: "TutoSign" has to meet "Tuto" before "T".
    const auto usual =
        std::ranges::find_if(BIOMES, [&](const auto& row) { return symbol.starts_with(row.first); });
    for (const std::string_view name : {"Bg3", "Bg2", "Bg1", "Bg0", "Ground"}) {
        const Ref<Clip> layer = create(name);
        layer->stopAt(_options.biome.empty() ? usual->second : _options.biome);
        // The minimum of 100 units keeps the loop below advancing even for a layer without width.
        // At scale 0.5, a layer 40 units wide repeats every 50 pixels.
        const double period = std::max(name == "Bg3" ? Stage::WIDTH : layer->width(), 100.0) * _options.scale;
        for (Point at = origin; at.x < picture.width; at.x += period)
            _renderer.draw(*layer, Renderer::targetOf(picture), at);
    }
}

Image Sheet::finish()
{
    // The layout comes first, because the sheet's size is known only once every cell has its
    // corner.
    std::vector<Point> corners;
    int x = GAP, y = GAP, width = 0, height = 0;
    for (const Cell& cell : _cells) {
        // The first cell of a row never wraps, so a picture wider than the limit gets a row to
        // itself and widens the sheet.
        if (x > GAP && (cell.startsRow || x + cell.picture.width > _options.width)) {
            x = GAP;
            // The height so far already includes the gap under the lowest cell: after a first cell
            // 50 pixels high it is 6 + 16 + 50 + 6 = 78, where the next row begins.
            y = height;
        }
        corners.push_back({static_cast<double>(x), static_cast<double>(y)});
        // Narrow pictures still take 64 pixels, to leave room for the caption.
        x += std::max(cell.picture.width, 4 * CAPTION_HEIGHT) + GAP;
        width = std::max(width, x);
        height = std::max(height, y + CAPTION_HEIGHT + cell.picture.height + GAP);
    }

    Image sheet{width, height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xff2b1b33)};
    // Captions keep their size whatever the scale of the pictures.
    Renderer captions(1);
    const Ref<TextField> caption = make<TextField>();
    caption->setFormat({"Verdana", 10, 0xffffff});
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        const Cell& cell = _cells[index];
        copyInto(sheet, cell.picture, static_cast<int>(corners[index].x),
                 static_cast<int>(corners[index].y) + CAPTION_HEIGHT);
        caption->setText(cell.caption);
        caption->setFitWidth(std::max(cell.picture.width, 4 * CAPTION_HEIGHT));
        captions.draw(*caption, Renderer::targetOf(sheet), corners[index]);
    }
    return sheet;
}

} // namespace thornvale
