#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// The unseen body box, centred on its origin, through which contacts are decided.
class HitBox : public Clip {
public:
    /// Adds the box on top of a container and remembers this placement.
    void setBox(Container& container, double x, double y, double scaleX, double scaleY);
    /// Goes back to the remembered placement.
    void reinitialize();

private:
    double _x = 0;
    double _y = 0;
    double _scaleX = 1;
    double _scaleY = 1;
};

} // namespace thornvale
