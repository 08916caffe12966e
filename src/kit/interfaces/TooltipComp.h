#pragma once

#include "platform/display/Clip.h"
#include "platform/library/Parameters.h"

namespace thornvale {

class SoundMax;
class Tooltip;

/// A placed hotspot that shows a tooltip while the pointer rests on it.
class TooltipComp : public Clip {
public:
    static void describe(Parameters<TooltipComp>& parameters);
    static void setSoundOver(SoundMax& sound, double volume);
    void init();

    std::string id;
    /// Seconds.
    double delay = 0;
    bool stickToMouse = true;
    double xDecay = 0;
    double yDecay = 0;

private:
    void _enterDisplay();
    void _leaveDisplay();
    void _buildTooltip();
    void _rollOver();
    void _rollOut();

    Ref<Tooltip> _tooltip;
};

} // namespace thornvale
