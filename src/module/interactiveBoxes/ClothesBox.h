#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// A place on a washing line, which hangs one piece of laundry drawn at random.
class ClothesBox : public Clip {
public:
    void init();
};

} // namespace thornvale
