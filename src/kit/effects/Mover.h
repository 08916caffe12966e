#pragma once

#include "kit/animations/PauseObject.h"

namespace thornvale {

/// A small effect that takes a step on each unpaused frame that it spends on the display.
class Mover : public PauseObject {
public:
    void init();
    /// Lets an effect that was added during a pause move all the same.
    void release() { _resume(); }

protected:
    virtual void _manage() = 0;
    void _pause() override { offFrame(&Mover::_manage); }
    void _resume() override { onFrame(&Mover::_manage); }
};

} // namespace thornvale
