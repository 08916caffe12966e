/*
 * Turns raw key, mouse, touch and focus calls into events on the display tree. `targetAt` finds
 * the node at a place, `hover` keeps the chain of nodes under the pointer, and `bubble` sends an
 * event to a node and then its ancestors. One shared `State` remembers held keys, the pressed node
 * and the fingers, so that each release can be matched to its press. The state is changed before
 * the events go out, because a handler may call back into this code.
 */
#include "platform/host/Input.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <utility>

namespace thornvale {
namespace {

struct State {
    std::set<int> heldKeys;
    // While this is false `refreshHover` does nothing, so a pointer that has left does not hover
    // again on the next frame.
    bool pointerInside = false;
    /// The node under the pointer, then its ancestors.
    std::vector<Ref<Node>> hovered;
    Ref<Node> pressed;
    /// The node under each finger.
    std::map<int, Ref<Node>> fingers;
    // The finger that plays the mouse; empty when a new finger may take that part.
    std::optional<int> mouseFinger;
};

State& state()
{
    // Never destroyed, so the node references in it are not released during program exit.
    static State& instance = *new State;
    return instance;
}

std::vector<Ref<Node>> withAncestors(Node* node)
{
    std::vector<Ref<Node>> chain;
    for (; node; node = node->parent())
        chain.push_back(ref(node));
    return chain;
}

void bubble(EventName type, Node& target, Point position)
{
    // The chain is collected before the first event goes out, so a handler that moves or removes a
    // node does not change who hears of it.
    for (const Ref<Node>& node : withAncestors(&target))
        node->send(Event{.type = type, .target = &target, .position = position});
}

// Compares the old and new chains and tells only the nodes that differ. Going from button A to its
// sibling B under the same parent, A gets a roll-out, B a roll-over and the parent nothing.
void hover(Node* target)
{
    std::vector<Ref<Node>>& hovered = state().hovered;
    if (target == (hovered.empty() ? nullptr : hovered.front().get()))
        return;
    const std::vector<Ref<Node>> now = withAncestors(target);
    const std::vector<Ref<Node>> before = std::exchange(hovered, now);
    const Point position = Stage::instance().mouse;
    // Innermost first. A node taken off the stage meanwhile gets no roll-out.
    for (const Ref<Node>& node : before)
        if (std::ranges::count(now, node) == 0 && node->onStage())
            node->send(Event{.type = Event::ROLL_OUT, .position = position});
    // Outermost first, so a parent hears of the pointer before its child.
    for (const Ref<Node>& node : now | std::views::reverse)
        if (std::ranges::count(before, node) == 0)
            node->send(Event{.type = Event::ROLL_OVER, .position = position});
}

void sendKey(EventName type, int code)
{
    Stage::instance().send(Event{.type = type, .keyCode = code, .charCode = code});
}

} // namespace

void Input::keyDown(int code)
{
    state().heldKeys.insert(code);
    sendKey(Event::KEY_DOWN, code);
}

void Input::keyUp(int code)
{
    // A release without a known press is dropped, such as the real key-up that arrives after the
    // loss of focus has already released the key.
    if (state().heldKeys.erase(code) > 0)
        sendKey(Event::KEY_UP, code);
}

void Input::setFocus(bool focused)
{
    if (!focused) {
        // Runs over a copy, because `keyUp` erases from the set.
        for (const int code : std::set(state().heldKeys))
            keyUp(code);
        for (const auto& [id, node] : std::exchange(state().fingers, {}))
            bubble(Event::TOUCH_OUT, *node, Stage::instance().mouse);
        state().mouseFinger.reset();
        // The press ends as a release outside, so losing the focus never makes a click.
        if (const Ref<Node> pressed = std::exchange(state().pressed, nullptr))
            pressed->send(Event::RELEASE_OUTSIDE);
    }
    Stage::instance().send(focused ? Event::ACTIVATE : Event::DEACTIVATE);
}

void Input::mouseMove(Point position)
{
    Stage::instance().mouse = position;
    state().pointerInside = true;
    refreshHover();
}

void Input::mouseDown()
{
    const Point position = Stage::instance().mouse;
    // Refreshes the hover first, so that the node under the pointer has had its roll-over before
    // the press.
    mouseMove(position);
    Node& target = targetAt(position);
    state().pressed = ref(&target);
    bubble(Event::MOUSE_DOWN, target, position);
}

void Input::mouseUp()
{
    const Point position = Stage::instance().mouse;
    const Ref<Node> pressed = std::exchange(state().pressed, nullptr);
    Node& target = targetAt(position);
    bubble(Event::MOUSE_UP, target, position);
    // A click needs press and release on the same node. Otherwise only the node that was pressed
    // hears of it, without its ancestors.
    if (pressed.get() == &target)
        bubble(Event::CLICK, target, position);
    else if (pressed)
        pressed->send(Event{.type = Event::RELEASE_OUTSIDE, .position = position});
}

void Input::mouseLeave()
{
    state().pointerInside = false;
    hover(nullptr);
}

void Input::touchDown(int id, Point position)
{
    // Touch events depend on the stage's setting; the mouse part below does not.
    if (Stage::instance().touchPoints) {
        Node& target = targetAt(position);
        state().fingers[id] = ref(&target);
        bubble(Event::TOUCH_BEGIN, target, position);
    }
    // If finger 4 goes down and then finger 7, only 4 moves the mouse. When 4 lifts, 7 does not
    // take over; the next finger to go down does.
    if (!state().mouseFinger) {
        state().mouseFinger = id;
        mouseMove(position);
        mouseDown();
    }
}

void Input::touchMove(int id, Point position)
{
    if (const auto finger = state().fingers.find(id); finger != state().fingers.end()) {
        const Ref<Node> target = ref(&targetAt(position));
        if (const Ref<Node> left = std::exchange(finger->second, target); left != target)
            bubble(Event::TOUCH_OUT, *left, position);
    }
    if (state().mouseFinger == id)
        mouseMove(position);
}

void Input::touchUp(int id, Point position)
{
    // Moves first, so that a finger that lifts over another node sends its touch-out before the
    // touch-end.
    touchMove(id, position);
    if (const auto finger = state().fingers.extract(id))
        bubble(Event::TOUCH_END, *finger.mapped(), position);
    if (state().mouseFinger == id) {
        state().mouseFinger.reset();
        mouseUp();
        // A lifted finger leaves no pointer behind, so nothing stays hovered.
        mouseLeave();
    }
}

Node& Input::targetAt(Point position)
{
    Stage& stage = Stage::instance();
    Node* found = _pick(stage, position, position);
    return found ? *found : stage;
}

bool Input::showsHand()
{
    // An ancestor in button mode is enough to show the hand.
    return std::ranges::any_of(state().hovered, &Node::buttonMode);
}

void Input::refreshHover()
{
    if (state().pointerInside)
        hover(&targetAt(Stage::instance().mouse));
}

// Searches depth first, taking the point in the parent's coordinates along with the same point on
// the stage. The result is a container that takes the pointer, a bare drawing for the caller to
// judge, or null.
Node* Input::_pick(Node& node, Point inParent, Point onStage)
{
    // A node scaled to zero has no inverse matrix, so no local point could be worked out.
    if (!node.visible() || node.isMask() || !node.matrix().invertible())
        return nullptr;
    const Point local = node.matrix().inverted().apply(inParent);
    if (!node.localBounds().contains(local))
        return nullptr;
    // The mask is asked with the stage point, since it may sit elsewhere in the tree.
    if (const Ref<Node> mask = node.mask(); mask && !mask->covers(onStage))
        return nullptr;

    const Container* container = node.asContainer();
    if (!container || !container->mouseChildren)
        return node.mouseEnabled && node._covers(local) ? &node : nullptr;

    // Last child first, so where children overlap the later one wins. A drawing whose container is
    // not mouse-enabled is passed over and the search goes on.
    for (const Ref<Node>& child : container->children() | std::views::reverse) {
        Node* found = _pick(*child, local, onStage);
        if (found && found->asContainer())
            return found;
        // A plain drawing is a part of its container.
        if (found && node.mouseEnabled)
            return &node;
    }
    return nullptr;
}

} // namespace thornvale
