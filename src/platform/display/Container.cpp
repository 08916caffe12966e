/*
 * Keeps the list of children, their parent pointers and their stage state in step. Adding attaches
 * a child before telling it of the stage, and removing tells it before detaching it, so it has its
 * parent both times. Handlers may change the tree meanwhile, so the child is held by an extra
 * reference and its state is looked at again afterwards.
 */
#include "platform/display/Container.h"

#include "platform/core/FatalError.h"

#include <algorithm>

namespace thornvale {

Container::~Container()
{
    // A child may outlive the container through another reference and must not keep a pointer to
    // it.
    for (const Ref<Node>& child : _children)
        child->_parent = nullptr;
}

void Container::addChildAt(Node& child, int index)
{
    const Ref<Node> held = ref(&child);
    if (child._parent == this) {
        // The index counts without the child: moving A to 1 in A B C gives B A C.
        std::erase(_children, held);
        _attach(child, index);
        return;
    }
    // A handler of the removal may give the child yet another parent.
    while (child._parent)
        child.remove();
    _attach(child, index);
    if (_onStage)
        child._setOnStage(true);
}

void Container::removeChild(Node& child)
{
    if (child._parent != this)
        return;
    const Ref<Node> held = ref(&child);
    Frames::retain(held);
    if (child._onStage)
        child._setOnStage(false);
    // Its handlers may have removed it already, or put it elsewhere.
    if (child._parent != this || child._onStage)
        return;
    std::erase(_children, held);
    child._parent = nullptr;
    // Also cuts the tie to the timeline, so a clip no longer animates or removes the child if code
    // adds it again.
    child._placement = -1;
    _invalidateBounds();
}

void Container::removeChildren()
{
    // Loops over a copy, because each removal changes the list.
    for (const Ref<Node>& child : std::vector(_children))
        removeChild(*child);
}

int Container::indexOf(const Node& child) const
{
    const auto found = std::ranges::find(_children, &child, &Ref<Node>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Container::contains(const Node& node) const
{
    const Node* ancestor = &node;
    while (ancestor && ancestor != this)
        ancestor = ancestor->_parent;
    return ancestor != nullptr;
}

Rect Container::_measure() const
{
    Rect all;
    for (const Ref<Node>& child : _children)
        all = all.united(child->bounds());
    return all;
}

bool Container::_covers(Point local) const
{
    // The point is taken into the child's own coordinates; a child scaled to nothing has no
    // inverse and covers no point.
    return std::ranges::any_of(_children, [local](const Ref<Node>& child) {
        return child->matrix().invertible() && child->_covers(child->matrix().inverted().apply(local));
    });
}

void Container::_setOnStage(bool onStage)
{
    Node::_setOnStage(onStage);
    // Handlers may add, remove or reorder children, or take this container off the display again.
    for (std::size_t index = 0; index < _children.size();) {
        Node& child = *_children[index];
        // Compares with the member, not the argument, since a handler may have switched this
        // container again.
        if (child._onStage != _onStage)
            child._setOnStage(_onStage);
        const bool inPlace = index < _children.size() && _children[index].get() == &child;
        // If the child has left its index, the scan starts over; children already told are passed
        // by.
        index = inPlace ? index + 1 : 0;
    }
}

void Container::_attach(Node& child, int index)
{
    // Clamping also serves addChild for a present child, whose count was taken before it left the
    // list.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), ref(&child));
    child._parent = this;
    _invalidateBounds();
}

Node* Container::_find(std::string_view name) const
{
    for (const Ref<Node>& child : _children)
        if (child->name() == name)
            return child.get();
    // Groups are searched only after all direct children, so a direct child wins over a deeper one
    // of the same name.
    for (const Ref<Node>& child : _children)
        if (const Container* group = child->asContainer(); group && group->_isGroup())
            if (Node* found = group->_find(name))
                return found;
    return nullptr;
}

void Container::_lacks(std::string_view name, const std::type_info& type) const
{
    throw FatalError(_origin() + " has no child \"" + std::string(name) + "\" of class " +
                     bareTypeName(type));
}

} // namespace thornvale
