#pragma once

#include "platform/display/Filter.h"

namespace thornvale {

class Filters {
public:
    /// Each colour keeps `identity` of itself and takes in `intensity` of the others and of the alpha.
    static ColorMatrixFilter applyMatrix(double intensity, double identity);
    static GlowFilter shining(double blur = 17, double strength = 0.5, Color color = 0xFFFF99);
};

} // namespace thornvale
