// The part of ClipReader that turns a rig and a move's keys into a skeleton and its placements.

#include "platform/library/ClipReader.h"
#include "platform/library/Skeleton.h"

#include <utility>

namespace thornvale {

// Gathers the parts and poses of a rig, lets the puppet change them, then resolves names to joint
// numbers. Call addRig, then addParts for the puppet's own elements, then build once, since build
// moves the results out.
class ClipReader::Puppet {
public:
    Puppet(ClipReader& reader, Scope scope) : _reader(reader), _scope(std::move(scope)) {}

    void addRig(const SourceNode& rig)
    {
        // The outer swaps are set aside so that the rig's own can be gathered first and then
        // combined with them.
        const Variables outerSwaps = std::exchange(_scope.swaps, {});
        for (const SourceNode& source : _lineage(rig, _reader._rigs)) {
            _scope.addSwaps(source.children());
            addParts(source);
        }
        // Chains the two: if the rig swaps hand for glove and the outer scope swaps glove for
        // claw, hand becomes claw.
        for (auto& swap : _scope.swaps)
            if (const auto again = outerSwaps.find(swap.second); again != outerSwaps.end())
                swap.second = again->second;
        // For the same symbol the outer swap wins over the rig's.
        for (const auto& [symbol, with] : outerSwaps)
            _scope.swaps[symbol] = with;
    }

    /// Takes the parts and poses of a rig or of the puppet itself.
    void addParts(const SourceNode& holder)
    {
        // A later pose replaces an earlier one of the same name. Swaps and keys are let through
        // here because addRig and _readKeys deal with them.
        for (const SourceNode& element : holder.children()) {
            const std::string_view tag = element.tag();
            if (tag == "part" || tag == "limb")
                _addPart(element);
            else if (tag == "pose")
                _poses.insert_or_assign(element.node.attribute("name").value(), element);
            else if (tag != "swap" && tag != "key")
                throw AssetFault(element.origin(), "unknown element <" + std::string(tag) + ">");
        }
    }

    std::vector<Placement> build(const SourceNode& puppet, Curve curve)
    {
        // Joints are read only when the list of parts is complete, because names become positions
        // in it. There is one joint per part, in the same order, so one index serves both lists.
        for (Part& part : _parts)
            _joints.push_back(_readJoint(part));
        // Needs all joints, since a part may hang from one that comes later in the list.
        for (std::size_t index = 0; index < _joints.size(); ++index)
            _checkHanging(static_cast<int>(index), 0);
        _readKeys(puppet, curve);

        // The keys must be in the joints by now: they move into a constant skeleton, which all
        // placements of the puppet share.
        const auto skeleton = std::make_shared<const Skeleton>(std::move(_joints));
        for (Placement& placement : _placements)
            placement.skeleton = skeleton;
        return std::move(_placements);
    }

private:
    // The attributes stay unread text until build, so that a later element of the same name can
    // still overlay them.
    struct Part {
        std::string name;
        bool limb;
        Attributes attributes;
    };
    using Stance = std::vector<Skeleton::Changes>;

    void _addPart(const SourceNode& element)
    {
        Part part{
            element.node.attribute("name").value(), element.tag() == "limb", {element, _scope.variables}};
        // A part without a name matches no other and is added at the end, unless "after" or
        // "before" places it.
        auto place = part.name.empty() ? _parts.end() : std::ranges::find(_parts, part.name, &Part::name);
        if (place != _parts.end()) {
            // The earlier part is kept, including whether it is a limb, and the new attributes are
            // laid over it. It leaves the list for now; erase returns the place it had, so without
            // "after" or "before" it goes back there.
            part = std::move(*place);
            part.attributes.overlay(element, _scope.variables);
            place = _parts.erase(place);
        }
        // With parts arm and hand, "after" arm gives 0 + 1 and inserts before hand. If both
        // attributes are given, "before" decides.
        if (const auto after = part.attributes.text("after"))
            place = _parts.begin() + _indexOf(*after, part.attributes) + 1;
        if (const auto before = part.attributes.text("before"))
            place = _parts.begin() + _indexOf(*before, part.attributes);
        _parts.insert(place, std::move(part));
    }

    int _indexOf(const std::string& name, const Attributes& asker) const
    {
        const auto found = std::ranges::find(_parts, name, &Part::name);
        if (found == _parts.end())
            asker.fail("unknown part \"" + name + "\"");
        return static_cast<int>(found - _parts.begin());
    }

    Skeleton::Anchor _readAnchor(Attributes& attributes, const std::string& end) const
    {
        std::vector<double> at = attributes.numbers(end + "At", 2, 2);
        // Coordinates that were not given become 0.
        at.resize(2);
        return {_indexOf(attributes.required(end), attributes), {at[0], at[1]}};
    }

    Skeleton::Joint _readJoint(Part& part)
    {
        Attributes& attributes = part.attributes;
        Skeleton::Joint joint;
        if (part.limb)
            joint.limb = {_readAnchor(attributes, "from"), _readAnchor(attributes, "to"),
                          attributes.toNumber(attributes.required("length"))};
        else if (const auto parent = attributes.text("parent"))
            joint.parent = _indexOf(*parent, attributes);

        Placement placement;
        // Tested on a copy, so the original attributes are left as they were. A part with no
        // symbol or an empty one is a joint only: others can hang from it, but nothing is drawn.
        const bool drawn = attributes.has("symbol") && !Attributes(attributes).required("symbol").empty();
        if (drawn)
            _reader._readSymbol(placement, attributes, _scope);
        // Marks the symbol as read for a part that is not drawn too, before _readLook finishes the
        // attributes.
        attributes.text("symbol");
        _readLook(placement, attributes, _scope);

        using enum Placement::Property;
        // The part's own position becomes the joint's rest. Brightness and tint amount are not
        // among the copied values and remain with the placement.
        const auto& rest = placement.motion.keys.front().values;
        joint.rest = {rest[X],        rest[Y],    rest[SCALE_X], rest[SCALE_Y],
                      rest[ROTATION], rest[SKEW], rest[ALPHA]};
        // build adds this joint after the return, so the present size is its index. Parts that are
        // not drawn use up a number as well.
        placement.joint = static_cast<int>(_joints.size());
        if (drawn)
            _placements.push_back(std::move(placement));
        return joint;
    }

    void _checkHanging(int index, std::size_t depth) const
    {
        const Skeleton::Joint& joint = _joints[index];
        // A chain without a loop visits each joint at most once, so with three joints the depth
        // ends at 2. A depth above the number of joints proves a loop. Limbs are followed to both
        // of their ends.
        if (depth > _joints.size())
            _parts[index].attributes.fail("the part hangs from itself");
        for (const int next :
             {joint.parent, joint.limb ? joint.limb->from.joint : -1, joint.limb ? joint.limb->to.joint : -1})
            if (next >= 0)
                _checkHanging(next, depth + 1);
    }

    void _readKeys(const SourceNode& puppet, Curve curve)
    {
        // The stance lasts from key to key: a key changes only the parts it names, unless it names
        // a pose, which first puts all parts back to rest.
        Stance stance(_joints.size(), Skeleton::AT_REST);
        for (const pugi::xml_node node : puppet.node.children("key")) {
            Attributes attributes({puppet.file, node}, _scope.variables);
            const int frame = attributes.integer("frame").value_or(1);
            const Curve own = attributes.curve().value_or(curve);
            // Read and dropped. ClipReader's own _readKeys uses these for the group as a whole;
            // here they must be out of the way before _layChanges takes the rest as part names.
            Placement::Motion::Values ofWholePuppet{};
            _readProperties(ofWholePuppet, attributes);
            if (const auto poses = attributes.text("pose")) {
                std::ranges::fill(stance, Skeleton::AT_REST);
                _layPoses(stance, *poses, attributes, 0);
            }
            _layChanges(stance, attributes);
            // Each joint gets a key for each key of the puppet, even where it does not change.
            for (std::size_t index = 0; index < _joints.size(); ++index)
                _joints[index].track.keys.push_back({frame, own, stance[index]});
        }
        for (Skeleton::Joint& joint : _joints)
            if (joint.track.keys.empty())
                joint.track.keys.push_back({1, {}, Skeleton::AT_REST});
    }

    // Lays the named poses from left to right, each on top of its base, so later ones win for the
    // parts they share.
    void _layPoses(Stance& stance, const std::string& names, const Attributes& asker, std::size_t depth) const
    {
        for (const std::string_view name : words(names)) {
            // "rest" adds nothing, unless the rig has a pose of that name.
            const auto pose = _poses.find(name);
            if (pose == _poses.end() && name == "rest")
                continue;
            // Bases nested deeper than there are poses must repeat one, so that is taken as a
            // circle.
            if (pose == _poses.end() || depth > _poses.size())
                asker.fail("unknown or circular pose \"" + std::string(name) + "\"");
            Attributes attributes(pose->second, _scope.variables);
            attributes.text("name");
            _layPoses(stance, attributes.text("base").value_or(""), attributes, depth + 1);
            _layChanges(stance, attributes);
        }
    }

    void _layChanges(Stance& stance, Attributes& attributes) const
    {
        for (const auto& [part, written] : attributes.takeRest()) {
            const std::vector<std::string_view> values = words(written);
            if (values.size() > Skeleton::CHANGES)
                attributes.fail("too many values for \"" + part + "\"");
            // The part starts again from rest, so values left out do not come from an earlier pose
            // or key.
            Skeleton::Changes& changes = stance[_indexOf(part, attributes)] = Skeleton::AT_REST;
            for (std::size_t index = 0; index < values.size(); ++index)
                changes[index] = attributes.toNumber(values[index]);
            // The values stopped just short of STRETCH_Y, so the one for STRETCH_X counts for
            // both.
            if (values.size() == Skeleton::STRETCH_Y)
                changes[Skeleton::STRETCH_Y] = changes[Skeleton::STRETCH_X];
        }
    }

    ClipReader& _reader;
    Scope _scope;
    std::vector<Part> _parts;
    Sources _poses;
    std::vector<Skeleton::Joint> _joints;
    std::vector<Placement> _placements;
};

void ClipReader::_readPuppet(ClipDef& group, const SourceNode& element, Attributes& attributes,
                             const Scope& scope)
{
    const std::string name = scope.swapped(attributes.required("rig"));
    const auto rig = _rigs.find(name);
    if (rig == _rigs.end())
        attributes.fail("unknown rig \"" + name + "\"");

    Puppet puppet(*this, scope);
    puppet.addRig(rig->second);
    puppet.addParts(element);
    // The curve is read from a copy because _readRow reads it again for the motion of the whole
    // puppet.
    group.placements = puppet.build(element, Attributes(attributes).curve().value_or(Curve{}));
}

} // namespace thornvale
