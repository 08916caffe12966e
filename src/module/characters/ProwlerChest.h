#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// The hero's chest armor: frame n + 1 shows n pieces.
class ProwlerChest : public Clip {
public:
    void init();

private:
    void _update();
};

} // namespace thornvale
