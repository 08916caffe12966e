/*
 * Notes clips and rigs by name and turns a clip into a definition when it is first asked for.
 * `_instance` gathers a clip's bases, settles its parameters and looks for a finished definition
 * under the name and arguments; failing that, `_readTimeline` walks the child elements and passes
 * them to `_readFrame` or `_readElement`. A Scope travels down with them, carrying variables,
 * swaps and the current span of frames. Definitions sit in a deque that is only appended to, so
 * pointers and references to them stay valid while nested clips are added.
 */
#include "platform/library/ClipReader.h"

#include "platform/library/ShapeReader.h"

namespace thornvale {
namespace {

// The most bases an element can have. It also ends the walk when bases form a circle.
constexpr std::size_t DEEPEST_BASE = 16;

int frameIn(const ClipDef& clip, Attributes& attributes, std::string_view name)
{
    const double frame = attributes.toNumber(attributes.required(name));
    // Compared before the fraction is dropped: in a clip of 10 frames 2.7 gives 2, while 0.5 and
    // 10.5 fail.
    if (frame < 1 || frame > clip.frames)
        attributes.fail("the clip has " + std::to_string(clip.frames) + " frames");
    return static_cast<int>(frame);
}

} // namespace

void ClipReader::Scope::addSwaps(const std::vector<SourceNode>& elements)
{
    for (const SourceNode& element : elements) {
        if (element.tag() != "swap")
            continue;
        Attributes attributes(element, variables);
        const std::string symbol = attributes.required("symbol");
        // A later swap of the same symbol replaces an earlier one. A clip's bases come first in
        // its list, so its own swaps win over theirs.
        swaps[symbol] = attributes.required("with");
        attributes.finish();
    }
}

// Looks once and follows no chain: with a swapped for b and b for c, a gives b. The result may be
// `name` itself, so it must not outlive the argument.
const std::string& ClipReader::Scope::swapped(const std::string& name) const
{
    const auto found = swaps.find(name);
    return found == swaps.end() ? name : found->second;
}

void ClipReader::add(const SourceFile& file)
{
    for (const SourceNode& element : SourceNode{&file, file.document.document_element()}.children()) {
        reportingFaults([&] {
            const std::string name = element.node.attribute("name").value();
            if ((element.tag() != "clip" && element.tag() != "rig") || name.empty())
                throw AssetFault(element.origin(), "a library holds only named clips and rigs");
            const bool isRig = element.tag() == "rig";
            // Clips share their names with shapes, whereas rigs have names of their own and may
            // repeat either.
            const ShapeDef* shape = isRig ? nullptr : _shapes.find(name);
            // Of two elements with one name the first stays, and its origin goes into the message
            // about the second.
            const auto [first, isNew] = (isRig ? _rigs : _clips).try_emplace(name, element);
            if (!isNew || shape)
                throw AssetFault(element.origin(),
                                 "the name \"" + name + "\" is taken, by " +
                                     (shape ? shape->origin : first->second.origin()).text());
        });
    }
}

const ClipDef* ClipReader::find(std::string_view name)
{
    // The bare name is the key of the clip read with its defaults. While that clip is still being
    // read the entry is null, and so is the answer.
    if (const auto found = _instances.find(name); found != _instances.end())
        return found->second;
    if (_clips.contains(name)) {
        const ClipDef* read = nullptr;
        // A fault in the chain of bases leaves `read` null, which then tells the caller that there
        // is no such clip.
        reportingFaults([&] { read = &_instance(std::string(name), nullptr); });
        return read;
    }
    const ShapeDef* shape = _shapes.find(name);
    if (!shape)
        return nullptr;

    ClipDef& clip = _definitions.emplace_back();
    clip.name = name;
    clip.origin = shape->origin;
    Placement& placement = clip.placements.emplace_back();
    placement.content = shape;
    // A single key with neutral values: the shape stands as drawn, and `moves` is false because it
    // takes more than one key.
    placement.motion.keys.push_back({1, {}, Placement::UNCHANGED});
    return _instances[clip.name] = &clip;
}

const ClipDef& ClipReader::standIn(std::string_view name)
{
    // Not entered in `_instances`, so a later `find` of the name does not come upon the empty
    // clip.
    ClipDef& clip = _definitions.emplace_back();
    clip.name = name;
    return clip;
}

std::vector<std::string> ClipReader::names() const
{
    std::vector<std::string> all;
    for (const auto& named : _clips)
        all.push_back(named.first);
    return all;
}

std::vector<SourceNode> ClipReader::_lineage(const SourceNode& element, const Sources& sources)
{
    std::vector<SourceNode> lineage{element};
    // The front is always the remotest base found so far. `base` is taken as written, without
    // expansion, because the parameters are known only once the whole chain is.
    while (const pugi::xml_attribute base = lineage.front().node.attribute("base")) {
        const auto found = sources.find(base.value());
        if (found == sources.end() || lineage.size() > DEEPEST_BASE)
            throw AssetFault(lineage.front().origin(),
                             "unknown or circular base \"" + std::string(base.value()) + "\"");
        lineage.insert(lineage.begin(), found->second);
    }
    return lineage;
}

const ClipDef& ClipReader::_instance(const std::string& name, Attributes* arguments)
{
    const std::vector<SourceNode> lineage = _lineage(_clips.at(name), _clips);
    Scope scope;
    for (const SourceNode& source : lineage) {
        for (const std::string_view word : words(source.node.attribute("params").value())) {
            // "size=3" gives size the default 3. A word with no equals sign has its end taken for
            // one, which makes the default empty. Nearer sources come later and override the
            // defaults of their bases.
            const std::size_t equals = std::min(word.find('='), word.size());
            scope.variables[std::string(word.substr(0, equals))] =
                word.substr(std::min(equals + 1, word.size()));
        }
    }
    std::string key = name;
    for (auto& [parameter, value] : scope.variables) {
        if (arguments && arguments->has(parameter)) {
            // Taking the argument out leaves the caller with only those that are no parameters.
            // The key follows the order of the parameters, not that of the arguments: "gem" with
            // size 2 is kept under "gem", a line break and "size=2".
            value = arguments->required(parameter);
            key.append("\n").append(parameter).append("=").append(value);
        }
    }

    // The null entry marks the clip as being read. If its content leads back to the same name and
    // arguments, the search meets the null and throws instead of recursing without end.
    const auto [instance, isNew] = _instances.try_emplace(key, nullptr);
    if (!isNew && !instance->second)
        throw AssetFault(lineage.back().origin(), "\"" + name + "\" contains itself");
    if (!isNew)
        return *instance->second;

    ClipDef& clip = _definitions.emplace_back();
    clip.name = name;
    reportingFaults([&] {
        Attributes attributes(lineage.front(), scope.variables);
        std::vector<SourceNode> elements;
        for (const SourceNode& source : lineage) {
            // Bases are laid on first, so the clip's own attributes win, while child elements add
            // up in the same order. The first source is laid over itself, which changes nothing.
            attributes.overlay(source, scope.variables);
            std::ranges::copy(source.children(), std::back_inserter(elements));
        }
        // These have been dealt with above and would otherwise be reported as unknown by `finish`.
        for (const std::string_view taken : {"name", "base", "params"})
            attributes.text(taken);
        _readTimeline(clip, attributes, elements, scope);
        attributes.finish();
    });
    // Filled in even after a reported fault, so what was read up to then is kept and shared by
    // later requests.
    return *(instance->second = &clip);
}

void ClipReader::_readTimeline(ClipDef& clip, Attributes& attributes, const std::vector<SourceNode>& elements,
                               Scope scope)
{
    // Works on a fresh copy of the attributes, so measuring a frame takes nothing from the later
    // reading of it.
    const auto lengthOf = [&scope](const SourceNode& frame) {
        return Attributes(frame, scope.variables).integer("length").value_or(1);
    };
    // Lengths of 3, none and 2 add up to 6 frames; the spans below are then 1 to 3, 4, and 5 to 6.
    int listed = 0;
    for (const SourceNode& element : elements)
        listed += element.tag() == "frame" ? lengthOf(element) : 0;

    clip.origin = attributes.origin();
    clip.className = attributes.text("class").value_or("");
    // Must be set before the elements are read, as `frameIn` checks against it and groups copy it.
    // At least 1, because `frameAfter` divides by it.
    clip.frames = std::max(attributes.integer("frames").value_or(listed), 1);
    // A clip made of listed frames stands still unless told to play; one without them plays.
    clip.playsAtFirst = attributes.flag("play").value_or(listed == 0);
    clip.bounds = attributes.rect("bounds");

    // Gathered before anything is read, so a swap also holds for elements written ahead of it.
    scope.addSwaps(elements);
    scope.from = 1;
    scope.to = INT_MAX;
    int nextFrame = 1;
    for (const SourceNode& element : elements) {
        reportingFaults([&] {
            if (element.tag() != "frame")
                return _readElement(clip, element, scope);
            Scope span = scope;
            span.from = nextFrame;
            // Moved on before the frame is read, so a fault inside it does not shift the frames
            // that follow.
            nextFrame += lengthOf(element);
            span.to = nextFrame - 1;
            _readFrame(clip, element, span);
        });
    }
    // Labels arrive in the order of the elements, which need not be that of the frames. Those on
    // one frame keep their order.
    std::ranges::stable_sort(clip.labels, {}, &ClipDef::Label::frame);
}

void ClipReader::_readElement(ClipDef& clip, const SourceNode& element, const Scope& scope)
{
    const std::string_view tag = element.tag();
    // Keys and swaps are read with the element that holds them.
    if (tag == "key" || tag == "swap")
        return;
    if (tag != "label" && tag != "stop" && tag != "loop")
        return _readRow(clip, element, scope);

    Attributes attributes(element, scope.variables);
    // A group takes its length from the clip around it and does not play by itself, so it has no
    // use for marks of its own.
    if (clip.group)
        attributes.fail("<" + std::string(tag) + "> belongs to the clip, not to a group");
    const int frame = frameIn(clip, attributes, "frame");
    if (tag == "label")
        clip.labels.push_back({frame, attributes.required("name")});
    else if (tag == "stop")
        clip.stops.push_back(frame);
    else
        clip.loops.emplace_back(frame, frameIn(clip, attributes, "to"));
    attributes.finish();
}

void ClipReader::_readFrame(ClipDef& clip, const SourceNode& element, const Scope& scope)
{
    Attributes attributes(element, scope.variables);
    // Already counted by `_readTimeline`; taken out so that `finish` accepts it.
    attributes.text("length");
    if (auto label = attributes.text("label"))
        clip.labels.push_back({scope.from, std::move(*label)});
    // A frame may name a symbol itself instead of holding a child element for it. That placement
    // is added before the children are read.
    if (attributes.has("symbol")) {
        Placement placement;
        _readSymbol(placement, attributes, scope);
        _readLook(placement, attributes, scope);
        clip.placements.push_back(std::move(placement));
    }
    attributes.finish();
    for (const SourceNode& child : element.children())
        reportingFaults([&] { _readElement(clip, child, scope); });
}

ClipDef& ClipReader::_newGroup(const ClipDef& clip, const SourceNode& element)
{
    // The group has no name and no entry in `_instances`, so `find` never gives it; the caller has
    // to keep the reference in a placement.
    ClipDef& group = _definitions.emplace_back();
    group.origin = element.origin();
    group.frames = clip.frames;
    group.playsAtFirst = false;
    group.group = true;
    return group;
}

} // namespace thornvale
