#pragma once

#include "platform/events/Object.h"

namespace thornvale {

class Container;

/// What a phone's system does around an app, for the stand-ins: it shows its own views above the app's,
/// and goes on working while the app is halted.
class SystemOverlay {
public:
    /// Stays on top of the stage, whatever the app adds to it or clears from it.
    static Container& layer();
    /// Calls `task` after the present frame, or after the next one when called between frames.
    static void post(Callback task);

    /// Called by the runtime after each frame, and as often while the frames are halted.
    static void update();
};

} // namespace thornvale
