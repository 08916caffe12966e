#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// A clip that only moves, and is therefore copied from its cached bitmaps.
class Bitmap : public Clip {
public:
    void init()
    {
        Clip::init();
        cacheAsBitmap = true;
    }
};

} // namespace thornvale
