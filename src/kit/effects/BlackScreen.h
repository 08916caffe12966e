#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

class TweenPause;

/// A fade of the whole stage to black (`toAlpha` 1) or from black (0), which then removes itself.
class BlackScreen : public Clip {
public:
    void init(double toAlpha, int durationF, int delayF = 0, Callback function = {});

    /// Removes the overlay without its callback. Does nothing while it is not on the display.
    void destroy();

private:
    void _watchEnd();
    void _checkEnd();
    void _leave();

    Ref<TweenPause> _tween;
    bool _destroyed = false;
};

} // namespace thornvale
