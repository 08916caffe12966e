#pragma once

#include "platform/display/Container.h"

namespace thornvale {

enum class Quality { low, medium, high };

/// The root of the display list, and the object on which keys, focus and program-wide events arrive.
class Stage : public Container {
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 600;

    static Stage& instance();

    /// Chooses sampling and blur passes.
    Quality quality = Quality::high;
    /// 30, or 0 to halt the frames; input still arrives.
    int frameRate = 30;
    /// Whether fingers are reported as touch points as well as through the mouse.
    bool touchPoints = false;
    /// The pointer's last place.
    Point mouse;
};

} // namespace thornvale
