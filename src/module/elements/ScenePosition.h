#pragma once

#include "platform/core/Geometry.h"

namespace thornvale {

class Node;

/// Where a node's origin lies in the run's scene, as the hero's own position does: a shake of the whole
/// scene does not count.
Point scenePosition(const Node& node);

} // namespace thornvale
