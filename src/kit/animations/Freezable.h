#pragma once

#include "kit/animations/PauseObject.h"

namespace thornvale {

/// A clip whose frame handlers stand still during the game's pause, and then go on exactly as they were.
class Freezable : public PauseObject {
protected:
    void _pause() override { holdFrames(true); }
    void _resume() override { holdFrames(false); }
};

} // namespace thornvale
