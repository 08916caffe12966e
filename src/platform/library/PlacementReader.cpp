// The part of ClipReader that reads what a clip places.

#include "platform/library/ClipReader.h"
#include "platform/library/Library.h"
#include "platform/library/Parameters.h"
#include "platform/library/ShapeReader.h"
#include "platform/text/Font.h"

namespace thornvale {
namespace {

using enum Placement::Property;

// The properties that both a placement and its keys may set. The shorthand "scale" is not listed
// because it sets two of them; _readProperties handles it separately.
constexpr std::pair<std::string_view, Placement::Property> KEYABLE[] = {
    {"x", X},
    {"y", Y},
    {"scaleX", SCALE_X},
    {"scaleY", SCALE_Y},
    {"rotation", ROTATION},
    {"skew", SKEW},
    {"alpha", ALPHA},
    {"brightness", BRIGHTNESS},
    {"tintAmount", TINT_AMOUNT},
};

constexpr Color DEFAULT_BOX_COLOR = 0x00e0ff;
constexpr int FILTER_PASSES = 2;

std::shared_ptr<const TextDef> readText(const SourceNode& element, Attributes& attributes,
                                        const Variables& variables)
{
    TextDef text;
    text.text = expand(element.node.text().get(), variables, attributes.origin());
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the whole text
    // is erased.
    text.text.erase(text.text.find_last_not_of(" \n") + 1);
    text.text.erase(0, text.text.find_first_not_of(" \n"));
    // A written backslash and n become a line break. This comes after the trimming, so breaks
    // written at either end are kept.
    for (std::size_t at = text.text.find("\\n"); at != std::string::npos; at = text.text.find("\\n", at))
        text.text.replace(at, 2, "\n");

    text.format.font = attributes.text("font").value_or(text.format.font);
    text.format.size = attributes.number("size").value_or(20);
    text.format.color = attributes.color("color").value_or(0xffffff);
    text.format.align = parseAlign(attributes.text("align").value_or("left"));
    if (!Font::exists(text.format.font) || text.format.align == Align::none)
        attributes.fail("unknown font or alignment");
    text.wrap = attributes.number("wrap").value_or(0);
    text.fit = attributes.number("fit").value_or(0);
    // The pivot follows the alignment: 0 for left, 0.5 for centre, 1 for right. Vertically, a
    // valign other than "top", or none, gives the middle.
    text.pivot.x = text.format.align == Align::center ? 0.5 : text.format.align == Align::right ? 1 : 0;
    text.pivot.y = attributes.text("valign") == "top" ? 0 : 0.5;
    return std::make_shared<const TextDef>(std::move(text));
}

std::vector<Filter> readFilters(Attributes& attributes)
{
    std::vector<Filter> filters;
    if (const auto glow = attributes.text("glow")) {
        const std::vector<std::string_view> values = words(*glow);
        if (values.size() != 3)
            attributes.fail("a glow is a colour, a blur and a strength");
        const double blur = attributes.toNumber(values[1]);
        // The one blur value serves both directions. A glow comes before a blur in the list when
        // both are given.
        filters.emplace_back(GlowFilter{attributes.toColor(values[0]), 1, blur, blur,
                                        attributes.toNumber(values[2]), FILTER_PASSES});
    }
    if (const auto blur = attributes.number("blur"))
        filters.emplace_back(BlurFilter{*blur, *blur, FILTER_PASSES});
    return filters;
}

/// Reads how a placed clip's own timeline runs.
void readRun(Placement& placement, const ClipDef& clip, Attributes& attributes)
{
    using enum Placement::Run;
    const auto held = attributes.text("frame");
    // "start" is looked at only when there is no "frame": the first sets where the clip plays
    // from, the second holds it there.
    const auto start = held ? held : attributes.text("start");
    if (start) {
        placement.run = held ? stopped : playing;
        double number = 0;
        // A number is a frame, with its fraction cut off, so "2.7" is frame 2; other text is
        // looked up as a label. Frames count from 1, and the range check covers both forms.
        placement.start = parseValue(*start, number) ? static_cast<int>(number) : clip.frameOf(*start);
        if (placement.start < 1 || placement.start > clip.frames)
            attributes.fail("\"" + clip.name + "\" has no frame \"" + *start + "\"");
    }
    // Comes last because sync overrides both playing and stopped; a start frame read above is
    // kept.
    if (attributes.flag("sync").value_or(false))
        placement.run = synced;
}

} // namespace

// Places one element, or a row of copies if it has "repeat". Each copy reads the element anew,
// because its expressions may use the index and give different values each time.
void ClipReader::_readRow(ClipDef& clip, const SourceNode& element, const Scope& outer)
{
    const pugi::xml_attribute repeat = element.node.attribute("repeat");
    std::optional<Scope> indexed;
    double count = 1;
    if (repeat) {
        // Repeated elements get their own copy of the scope, so that "i" does not leak to the
        // siblings. The count itself is worked out with the outer variables.
        indexed = outer;
        if (!parseValue(expand(repeat.value(), outer.variables, element.origin()), count) || count > 10'000)
            throw AssetFault(element.origin(), "\"repeat\" is not a count");
    }

    // The fraction of a count is dropped: 2.9 gives last = 1 and so two copies. A count of 0 gives
    // last = -1, and nothing is placed.
    const int last = static_cast<int>(count) - 1;
    for (int index = 0; index <= last; ++index) {
        if (indexed)
            indexed->variables["i"] = std::to_string(index);
        const Scope& scope = indexed ? *indexed : outer;
        Attributes attributes(element, scope.variables);
        // The result is not needed; the attribute is read so that it counts as used by the time
        // _readLook calls finish().
        attributes.text("repeat");
        // Runs from 0 at the first copy to 1 at the last, and stays 0 for a single one. The arc
        // term is 0 at both ends and full in the middle: with five copies and an arc of 40, y is
        // lowered by 0, 30, 40, 30 and 0.
        const double along = last > 0 ? static_cast<double>(index) / last : 0;
        const Point step{index * attributes.number("stepX").value_or(0),
                         index * attributes.number("stepY").value_or(0) -
                             attributes.number("arc").value_or(0) * 4 * along * (1 - along)};

        // The content is read first because _readLook asks whether it is a clip. The curve must
        // also be read before _readLook, which finishes the attributes, and _readKeys needs the
        // values that _readLook leaves in the first key.
        Placement placement;
        _readContent(placement, clip, element, attributes, scope);
        const Curve curve = attributes.curve().value_or(Curve{});
        _readLook(placement, attributes, scope);
        _readKeys(placement, element, curve, scope);
        // Keys hold full positions, not offsets, so each one is shifted to move the whole motion
        // along the row.
        for (auto& key : placement.motion.keys) {
            key.values[X] += step.x;
            key.values[Y] += step.y;
        }
        clip.placements.push_back(std::move(placement));
    }
}

void ClipReader::_readContent(Placement& placement, const ClipDef& clip, const SourceNode& element,
                              Attributes& attributes, const Scope& scope)
{
    const std::string_view tag = element.tag();
    if (tag == "place") {
        _readSymbol(placement, attributes, scope);
    } else if (tag == "text") {
        placement.content = readText(element, attributes, scope.variables);
    } else if (tag == "box") {
        placement.content = BoxDef{{attributes.toNumber(attributes.required("width")),
                                    attributes.toNumber(attributes.required("height"))},
                                   attributes.color("color").value_or(DEFAULT_BOX_COLOR)};
    } else if (tag == "clip") {
        // The placement keeps a pointer to this entry, and reading the timeline may add further
        // ones, so entries of _definitions must not move when it grows.
        ClipDef& inner = _definitions.emplace_back();
        _readTimeline(inner, attributes, element.children(), scope);
        placement.content = &inner;
    } else if (tag == "group" || tag == "puppet") {
        ClipDef& group = _newGroup(clip, element);
        group.bounds = attributes.rect("bounds");
        // A copy, so the swaps written inside the group hold for its children only.
        Scope inner = scope;
        inner.addSwaps(element.children());
        // A clip that follows the timeline counts its frames from the group's first.
        inner.from = Attributes(attributes).integer("from").value_or(scope.from);
        if (tag == "puppet")
            _readPuppet(group, element, attributes, inner);
        else
            for (const SourceNode& child : element.children())
                reportingFaults([&] { _readElement(group, child, inner); });
        placement.content = &group;
        // Set here because _readLook skips readRun for groups.
        placement.run = Placement::Run::grouped;
    } else {
        attributes.fail("unknown element <" + std::string(tag) + ">");
    }
}

void ClipReader::_readSymbol(Placement& placement, Attributes& attributes, const Scope& scope)
{
    // Swaps apply before the lookup. Clips are tried before shapes, so a clip hides a shape of the
    // same name.
    const std::string symbol = scope.swapped(attributes.required("symbol"));
    if (_clips.contains(symbol)) {
        placement.content = &_instance(symbol, &attributes);
    } else if (const ShapeDef* shape = _shapes.find(symbol); !shape) {
        // A template may leave a symbol to be named by its argument.
        if (!symbol.empty())
            Library::fault(attributes.origin().text() + ": unknown symbol \"" + symbol + "\"");
        placement.content = &standIn(symbol);
    } else if (shape->sliced && (attributes.has("width") || attributes.has("height"))) {
        // A side that is not given keeps the shape's own size. Shapes that are not sliced are
        // placed as they are, and _readLook stores the width and height on the placement.
        const double width = attributes.number("width").value_or(shape->bounds.width);
        const double height = attributes.number("height").value_or(shape->bounds.height);
        if (width < 0 || height < 0)
            attributes.fail("a size cannot be negative");
        placement.content = &_shapes.resized(*shape, width, height);
    } else {
        placement.content = shape;
    }
}

// Reads what all kinds of content share and closes the attributes, so it must be the last to read
// from them.
void ClipReader::_readLook(Placement& placement, Attributes& attributes, const Scope& scope)
{
    placement.origin = attributes.origin();
    placement.name = attributes.text("name").value_or("");
    placement.from = attributes.integer("from").value_or(scope.from);
    placement.to = attributes.integer("to").value_or(scope.to);
    placement.width = attributes.number("width");
    placement.height = attributes.number("height");
    placement.tint = attributes.color("tint");
    placement.filters = readFilters(attributes);
    placement.visible = attributes.flag("visible").value_or(true);
    placement.mouse = attributes.flag("mouse").value_or(true);
    placement.mask = attributes.flag("mask").value_or(false);

    Placement::Motion::Values values = Placement::UNCHANGED;
    _readProperties(values, attributes);
    // One key at frame 1 holds the values of an unmoving placement. _readKeys starts from it and
    // replaces it if the element has keys of its own.
    placement.motion.keys.push_back({1, {}, values});
    // A tint amount alone does not count as coloured; it takes a tint or a brightness other than
    // 0, here or in a later key.
    placement.colored = placement.tint || values[BRIGHTNESS] != 0;

    if (const ClipDef* clip = placement.clip()) {
        const std::string skin = attributes.text("skin").value_or("");
        for (const std::string_view label : words(skin))
            placement.skin.emplace_back(label);
        if (!clip->group) {
            readRun(placement, *clip, attributes);
            // Whatever has not been read by now is taken as a parameter for the clip's class, so
            // attributes with a fixed meaning must be read above this line.
            placement.parameters = attributes.takeRest();
        }
    }
    attributes.finish();
}

void ClipReader::_readProperties(Placement::Motion::Values& values, Attributes& attributes)
{
    // The common scale goes first so that a single axis can override it: scale 2 with scaleX 3
    // gives 3 and 2. Properties not written keep the value passed in.
    if (const auto scale = attributes.number("scale"))
        values[SCALE_X] = values[SCALE_Y] = *scale;
    for (const auto& [name, property] : KEYABLE)
        values[property] = attributes.number(name).value_or(values[property]);
}

void ClipReader::_readKeys(Placement& placement, const SourceNode& element, Curve curve, const Scope& scope)
{
    std::vector<Placement::Motion::Key> keys;
    // The values carry over from key to key. With x 10 on the element, a key that sets only alpha
    // to 0 still has x 10, and a next key that sets x to 50 still has alpha 0.
    Placement::Motion::Values values = placement.motion.keys.front().values;
    for (const pugi::xml_node node : element.node.children("key")) {
        Attributes attributes({element.file, node}, scope.variables);
        const int frame = static_cast<int>(attributes.toNumber(attributes.required("frame")));
        // Compared after the fraction is cut, so keys at 3.2 and 3.9 both mean frame 3 and are
        // refused.
        if (!keys.empty() && frame <= keys.back().frame)
            attributes.fail("keys must follow in order of frames");
        _readProperties(values, attributes);
        keys.push_back({frame, attributes.curve().value_or(curve), values});
        placement.colored = placement.colored || values[BRIGHTNESS] != 0;
        // The rest of a puppet's key is its pose.
        if (element.tag() != "puppet")
            attributes.finish();
    }
    // The element's own values get no key of their own once keys are given; they live on only as
    // the starting values.
    if (!keys.empty())
        placement.motion.keys = std::move(keys);
}

} // namespace thornvale
