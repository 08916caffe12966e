#pragma once

#include "kit/animations/PauseObject.h"

namespace thornvale {

/// A clip that stops on its last frame, and sends AnimationEvent::COMPLETE on every frame that it rests
/// there.
class AnimationOnce : public PauseObject {
public:
    void init();

    bool onFirstFrame() const { return currentFrame() == 1; }
    bool onLastFrame() const { return currentFrame() == totalFrames(); }

protected:
    void _pause() override { stop(); }
    /// Runs on the last frame, just before the event goes out.
    virtual void _reachEnd() {}

private:
    void _watchEnd();
    void _checkEnd();
    void _leave();
};

} // namespace thornvale
