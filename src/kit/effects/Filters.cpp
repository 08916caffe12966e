/*
 * Builds ready-made filter values from a few numbers and keeps no state.
 */
#include "kit/effects/Filters.h"

namespace thornvale {

ColorMatrixFilter Filters::applyMatrix(double intensity, double identity)
{
    // At intensity 0.2 and identity 0.8, an opaque pixel of 100, 50, 0 becomes 141, 111, 81; the
    // alpha alone adds 0.2 of 255, or 51, to each colour.
    const double p = intensity;
    const double i = identity;
    // clang-format off
    return {{i, p, p, p, 0,
             p, i, p, p, 0,
             p, p, i, p, 0,
             0, 0, 0, 1, 0}};
    // clang-format on
}

GlowFilter Filters::shining(double blur, double strength, Color color)
{
    return {.color = color, .blurX = blur, .blurY = blur, .strength = strength};
}

} // namespace thornvale
