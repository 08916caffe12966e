#pragma once

#include "kit/utils/Bitmap.h"
#include "platform/core/Log.h"

namespace thornvale {

/// A slab of tiled roof, which refuses to be squashed.
class roof_thick : public Bitmap {
public:
    void init()
    {
        Bitmap::init();
        if (scaleY() < 1) {
            Log::warning("Roof tick ==> Scale Y < 1 !!!");
            setScaleY(1);
        }
    }
};

} // namespace thornvale
