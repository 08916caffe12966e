#pragma once

#include "kit/utils/Bitmap.h"
#include "platform/core/Log.h"

namespace thornvale {

/// A wooden platform. One that a chunk has stretched in height shows half faded, to be noticed.
class platform_wood : public Bitmap {
public:
    void init()
    {
        Bitmap::init();
        if (scaleY() != 1) {
            Log::warning("PLATFORM WOOD POURRIES");
            setAlpha(0.5);
        }
    }
};

} // namespace thornvale
