#pragma once

#include "platform/display/Filter.h"

#include <string>

namespace thornvale {

enum class Align { none, left, center, right, justify };

/// "left", "center", "right" or "justify"; any other text gives `none`, which is drawn as left.
Align parseAlign(std::string_view text);

struct TextFormat {
    /// A bundled font: "Mouse", "Verdana", "Jolly" or "EstrangeloEdessa".
    std::string font = "Mouse";
    double size = 12;
    Color color = 0x000000;
    Align align = Align::none;
};

} // namespace thornvale
