/*
 * Converts a node's place to scene coordinates by applying the matrix of each holder in turn,
 * innermost first, up to the main node or the root.
 */
#include "module/elements/ScenePosition.h"

#include "kit/system/Global.h"

namespace thornvale {

Point scenePosition(const Node& node)
{
    // Already in the parent's coordinates, so the node's own matrix is not applied: (30, -40) in
    // an unscaled chunk at (800, 500) gives (830, 460).
    Point position{node.x(), node.y()};
    for (const Node* holder = node.parent(); holder && holder != &Global::main(); holder = holder->parent())
        position = holder->matrix().apply(position);
    return position;
}

} // namespace thornvale
