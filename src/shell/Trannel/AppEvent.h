#pragma once

#include "platform/events/Event.h"

namespace thornvale {

/// The stage events that halt and resume the whole app. Only the shell sends and hears them.
struct AppEvent {
    static constexpr EventName STOP_GAME{"Stop_Game"};
    static constexpr EventName RESUME_GAME{"Resume_Game"};
};

} // namespace thornvale
