#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// A full-screen flash that fades out, also during a pause, and removes itself.
class FlashScreen : public Clip {
public:
    void init(Container& container, double intensity, int durationF);

private:
    void _manage();
    void _leave();

    double _decrease = 0;
};

} // namespace thornvale
