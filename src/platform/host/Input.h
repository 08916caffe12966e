#pragma once

#include "platform/core/Geometry.h"

namespace thornvale {

class Node;

/// Turns what the player does into events. The window feeds it; so do the tools and the tests.
class Input {
public:
    static void keyDown(int code);
    static void keyUp(int code);
    /// Losing the focus releases the held keys, the mouse button and the fingers first.
    static void setFocus(bool focused);

    static void mouseMove(Point position);
    static void mouseDown();
    static void mouseUp();
    /// The pointer has left the window.
    static void mouseLeave();

    /// The first finger down also acts as the mouse.
    static void touchDown(int id, Point position);
    static void touchMove(int id, Point position);
    static void touchUp(int id, Point position);

    /// The node that takes the pointer at a place; the stage if no other does.
    static Node& targetAt(Point position);
    static bool showsHand();
    /// Called by the runtime: things move under a resting pointer too.
    static void refreshHover();

private:
    static Node* _pick(Node& node, Point inParent, Point onStage);
};

} // namespace thornvale
