#pragma once

#include "kit/interfaces/InterfaceEvent.h"
#include "platform/display/Clip.h"
#include "platform/text/TextField.h"

namespace thornvale {

/// The base of every screen and panel: shown in a container, perhaps over a dimming backdrop.
class Screen : public Clip {
public:
    void init();

    /// No container means the stage.
    void show(Container* container = nullptr, double x = 0, double y = 0, bool hasMask = false,
              double maskAlpha = 0.5);
    void show(Container& container, double x = 0, double y = 0, bool hasMask = false, double maskAlpha = 0.5)
    {
        show(&container, x, y, hasMask, maskAlpha);
    }
    /// Sends InterfaceEvent::SCREEN_HIDE on the screen, whether it was shown or not.
    void hide();
    /// From `show` until the screen leaves the display, by any means.
    bool isVisible() const { return _shown; }

    // Each transition ends the earlier ones when it begins. All times are seconds.
    void fadeIn(double durationS, double delayS = 0);
    /// Hides the screen at its end.
    void fadeOut(double durationS, double delayS = 0);
    /// Grows in; with a leave delay, it then shrinks away and hides.
    void pop(double delayCome = 0, double delayLeave = 0, double durationS = 0.6);
    /// Moves in from a point; with a leave delay, it then moves back there and hides.
    void slide(double fromX, double fromY, double delayCome = 0, double delayLeave = 0,
               double durationS = 0.6, bool waitForMask = true);

    /// Named children that the drawing must have.
    TextField& text(std::string_view name) const { return child<TextField>(name); }
    Clip& clip(std::string_view name) const { return child<Clip>(name); }

private:
    void _leaveDisplay();
    void _delayBackdrop(double delayS);

    Ref<Clip> _backdrop;
    bool _shown = false;
    bool _hasBackdrop = false;
};

} // namespace thornvale
