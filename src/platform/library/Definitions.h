#pragma once

#include "platform/display/Node.h"
#include "platform/library/Track.h"
#include "platform/text/TextFormat.h"

#include <climits>
#include <optional>

namespace thornvale {

struct Behaviour;
struct ClipDef;
struct ShapeSource;
struct SourceFile;
class Skeleton;

/// A place in an asset file.
struct Origin {
    const SourceFile* file = nullptr;
    std::ptrdiff_t offset = 0;

    /// "clips/hero.xml:12"
    std::string text() const;
};

/// How a shape takes another size along one axis.
struct Slicing {
    double before = 0;
    double after = 0;
    bool tiled = false;
};

struct ShapeDef {
    std::string name;
    Origin origin;
    Rect bounds;
    const ShapeSource* source = nullptr;
    /// Set on a shape that is resized rather than scaled.
    bool sliced = false;
    /// Across, then down.
    std::array<Slicing, 2> slicing{};
    /// Set on a resized copy: the shape that it is cut from.
    const ShapeDef* uncut = nullptr;
};

struct TextDef {
    std::string text;
    TextFormat format;
    double wrap = 0;
    double fit = 0;
    Point pivot;
};

struct BoxDef {
    Point size;
    Color color = 0;
};

/// One child of a clip's timeline.
struct Placement {
    enum Property { X, Y, SCALE_X, SCALE_Y, ROTATION, SKEW, ALPHA, BRIGHTNESS, TINT_AMOUNT, PROPERTIES };
    using Motion = Track<PROPERTIES>;
    static constexpr Motion::Values UNCHANGED{0, 0, 1, 1, 0, 0, 1, 0, 1};

    Origin origin;
    std::variant<const ShapeDef*, const ClipDef*, std::shared_ptr<const TextDef>, BoxDef> content;
    std::string name;
    int from = 1;
    int to = INT_MAX;

    Motion motion;
    /// Set on a part of a puppet, whose pose comes from this joint.
    std::shared_ptr<const Skeleton> skeleton;
    int joint = 0;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<Color> tint;
    /// Whether brightness or tint ever applies.
    bool colored = false;
    std::vector<Filter> filters;
    bool visible = true;
    bool mouse = true;
    bool mask = false;

    /// How a placed clip's own timeline runs, from `start`.
    enum class Run { free, playing, stopped, synced, grouped } run = Run::free;
    int start = 1;
    std::vector<std::string> skin;
    std::vector<std::pair<std::string, std::string>> parameters;

    bool spans(int frame) const { return frame >= from && frame <= to; }
    bool moves() const { return skeleton || motion.keys.size() > 1; }
    bool follows() const { return run == Run::synced || run == Run::grouped; }
    const ClipDef* clip() const
    {
        const auto* found = std::get_if<const ClipDef*>(&content);
        return found ? *found : nullptr;
    }
};

struct ClipDef {
    struct Label {
        int frame;
        std::string name;
    };

    /// Empty for a group or a nameless clip.
    std::string name;
    Origin origin;
    std::string className;
    int frames = 1;
    bool playsAtFirst = true;
    bool group = false;
    std::optional<Rect> bounds;
    std::vector<Placement> placements;
    /// In order of frames.
    std::vector<Label> labels;
    std::vector<int> stops;
    std::vector<std::pair<int, int>> loops;

    /// 0 if there is no such label.
    int frameOf(std::string_view label) const;
    bool stopsAt(int frame) const { return std::ranges::find(stops, frame) != stops.end(); }
    int frameAfter(int frame) const;
    /// Where a playhead that starts playing on `frame` stands `steps` frames later.
    int frameAfter(int frame, int steps) const;
};

} // namespace thornvale
