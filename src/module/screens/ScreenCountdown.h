#pragma once

#include "kit/interfaces/Screen.h"

namespace thornvale {

/// Counts three, two, one before a paused run goes on.
class ScreenCountdown : public Screen {
protected:
    void _cue(int frame) override;
};

} // namespace thornvale
