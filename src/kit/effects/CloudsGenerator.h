#pragma once

#include "platform/display/Container.h"

namespace thornvale {

/// Sends a cloud across the sky every few seconds.
class CloudsGenerator {
public:
    /// Empties the sky and, if `condition` holds, fills it anew.
    static void start(bool condition = true);
    /// The clouds already there drift on.
    static void stop();

    static Container& clouds();
    /// The symbols to pick from; their class is what scrolls them.
    static void setGraphics(std::vector<std::string> graphics);
};

} // namespace thornvale
