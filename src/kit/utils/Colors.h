/*
 * Names three colours, each a red, a green and a blue byte.
 */
#pragma once

#include "platform/display/Filter.h"

namespace thornvale {

struct Colors {
    static constexpr Color WHITE = 0xFFFFFF;
    static constexpr Color BLACK = 0x000000;
    static constexpr Color DARK_BROWN = 0x33280A;
};

} // namespace thornvale
