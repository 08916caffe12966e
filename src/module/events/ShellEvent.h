#pragma once

#include "platform/events/Event.h"

namespace thornvale {

/// What the game tells the phone edition's shell, on the stage.
struct ShellEvent {
    static constexpr EventName SHOW_CONTROL{"Show_Control"};
    static constexpr EventName HIDE_CONTROL{"Hide_Control"};
    static constexpr EventName SHOW_INTER{"Show_Inter"};
};

} // namespace thornvale
