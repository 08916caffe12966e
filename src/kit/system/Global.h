#pragma once

#include "platform/display/Stage.h"

namespace thornvale {

/// The stage, which is the program's event bus, and the container of a run's scene layers.
class Global {
public:
    static Stage& stage() { return Stage::instance(); }
    /// An empty container off the display until start-up sets it.
    static Container& main();
    static void setMain(Container& main);
};

} // namespace thornvale
