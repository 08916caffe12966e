// How a clip puts down and animates the children of its timeline.

#include "platform/display/Box.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/library/Catalog.h"
#include "platform/library/Skeleton.h"
#include "platform/text/TextField.h"

namespace thornvale {
namespace {

/// The first phase of a placed child's construction.
struct Allocate {
    Ref<Node> operator()(const ShapeDef* shape) const { return std::make_shared<Shape>(*shape); }
    Ref<Node> operator()(const BoxDef& box) const { return std::make_shared<Box>(box.size, box.color); }

    // Only makes the object, of the symbol's own class if it has one; _construct gives it its
    // timeline.
    Ref<Node> operator()(const ClipDef* clip) const
    {
        const Behaviour* behaviour = Catalog::instance().behaviourOf(*clip);
        return behaviour ? behaviour->allocate() : std::make_shared<Clip>();
    }

    Ref<Node> operator()(const std::shared_ptr<const TextDef>& text) const
    {
        auto field = std::make_shared<TextField>();
        field->setFormat(text->format);
        field->setText(text->text);
        field->setWrapWidth(text->wrap);
        field->setFitWidth(text->fit);
        field->setPivot(text->pivot);
        return field;
    }
};

} // namespace

// Builds a child in two phases. It is made, named, attached and posed first, and a clip gets its
// own children and its init afterwards, so that init already finds the parent and the name.
void Clip::_place(int index, int depth)
{
    const Placement& placement = _definition->placements[index];
    // Set before any handler can run, so that a jump made meanwhile does not place the child
    // twice.
    _placed[index] = true;

    const Ref<Node> child = std::visit(Allocate{}, placement.content);
    child->_placement = index;
    child->_name = placement.name;
    child->_visible = placement.visible;
    child->_filters = placement.filters;
    // A placement can switch the pointer off, but not on for a class that is made without it.
    child->mouseEnabled = child->mouseEnabled && placement.mouse;
    _attach(*child, depth);
    _animate(*child, placement);
    if (placement.mask)
        setMask(child.get());

    if (placement.clip())
        _construct(static_cast<Clip&>(*child), placement);
    else
        _resize(*child, placement);
    // The stage comes last, when the child is complete. Its construction may already have moved it
    // elsewhere or put it on the stage, so both are checked.
    if (_onStage && child->_parent == this && !child->_onStage)
        child->_setOnStage(true);
}

void Clip::_construct(Clip& child, const Placement& placement) const
{
    using enum Placement::Run;
    const ClipDef& definition = *placement.clip();
    child._placedBy = &placement;
    child.mouseChildren = child.mouseChildren && placement.mouse;
    // A grouped clip starts on this clip's frame, so the children it places are at once the ones
    // for that frame.
    child._begin(&definition, placement.run == grouped ? _frame : 1);
    // Must follow _begin, since the natural size may be measured from the children placed there.
    _resize(child, placement);

    if (const Behaviour* behaviour = Catalog::instance().behaviourOf(definition)) {
        // Parameters are set after init, so they override what it chose, and _finish gives the
        // first cue after both. They go in the order of the class's own list, and names missing
        // from that list are passed over.
        behaviour->init(child);
        for (const Parameter& parameter : behaviour->parameters)
            for (const auto& [name, value] : placement.parameters)
                if (name == parameter.name)
                    parameter.set(child, value);
    }
    child._finish();

    // A free clip keeps the frame and the playing state that its definition and init gave it.
    if (placement.run != free)
        child._jump(placement.follows() ? _frameFor(placement) : placement.start, placement.run == playing);
    // Done last, so that a matching skin label wins over the starting frame.
    if (!definition.labels.empty())
        child._wearSkin();
}

void Clip::_animate(Node& child, const Placement& placement) const
{
    using enum Placement::Property;
    const Placement::Motion::Values value = placement.motion.at(_frame);
    // A skeleton joint replaces the motion's pose, but brightness and tint below still come from
    // the motion.
    child._setPose(placement.skeleton ? placement.skeleton->pose(placement.joint, _frame)
                                      : Pose{value[X], value[Y], value[SCALE_X], value[SCALE_Y],
                                             value[ROTATION], value[SKEW], value[ALPHA]});
    // Without this, a colour that code gave the child would be overwritten on each animated frame.
    if (!placement.colored)
        return;
    child._color = ColorTransform::brightness(value[BRIGHTNESS]);
    if (placement.tint)
        child._color = child._color * ColorTransform::tint(*placement.tint, value[TINT_AMOUNT]);
}

void Clip::_resize(Node& child, const Placement& placement)
{
    // Multiplies the scale that _animate has just set, so the two must run as a pair or the factor
    // would be applied twice. A width of 50 for a child 200 wide turns a scale of 1 into 0.25.
    if (!placement.width && !placement.height)
        return;
    const Rect natural = child.localBounds();
    Pose pose = child._pose;
    if (placement.width && natural.width > 0)
        pose.scaleX *= *placement.width / natural.width;
    if (placement.height && natural.height > 0)
        pose.scaleY *= *placement.height / natural.height;
    child._setPose(pose);
}

int Clip::_frameFor(const Placement& placement) const
{
    if (placement.run == Placement::Run::grouped)
        return _frame;
    // For a placement from frame 5 with start 3, frame 9 of this clip asks for the frame 4 steps
    // on from 3.
    return placement.clip()->frameAfter(placement.start, _frame - placement.from);
}

void Clip::_wearSkin()
{
    // Walks up from the clip's own placement through its parents, so the nearest skin with a label
    // known here wins. The walk ends at a parent that no timeline placed.
    for (const Clip* clip = this; clip && clip->_placedBy; clip = dynamic_cast<const Clip*>(clip->_parent))
        for (const std::string& label : clip->_placedBy->skin)
            if (hasLabel(label))
                return stopAt(label);
}

/// Just above the placed children that are written before it, so below whatever code has added on top.
int Clip::_depthFor(int index) const
{
    // If the children come from placements 0 and 2 with one added by code on top, placement 1 goes
    // to depth 1, between the first two.
    int depth = numChildren();
    while (depth > 0 && (_children[depth - 1]->_placement < 0 || _children[depth - 1]->_placement > index))
        --depth;
    return depth;
}

} // namespace thornvale
