#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// The hero's statue, in one of its poses.
class StatueFigure : public Clip {
public:
    void init();

    /// Stops a clip on any frame but its last while a run goes, else on its first.
    static void pickVariant(Clip& clip);
};

} // namespace thornvale
