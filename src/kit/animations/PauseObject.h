#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// A clip that follows the game's pause while it is on the display. One added during a pause starts paused.
class PauseObject : public Clip {
public:
    void init();

protected:
    virtual void _pause() {}
    virtual void _resume() {}

private:
    void _followPause();
    void _ignorePause();
};

} // namespace thornvale
