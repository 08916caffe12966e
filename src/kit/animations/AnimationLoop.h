#pragma once

#include "kit/animations/PauseObject.h"

namespace thornvale {

/// A looping clip that halts with the game. Once it has left the display it stays stopped until played.
class AnimationLoop : public PauseObject {
public:
    void init()
    {
        PauseObject::init();
        listen(Event::REMOVED, {this, &AnimationLoop::stop});
    }

protected:
    void _pause() override { stop(); }
    void _resume() override { play(); }
};

} // namespace thornvale
