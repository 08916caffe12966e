#pragma once

#include "platform/events/Event.h"

namespace thornvale {

/// Asks parts of the front end to refresh, on the stage.
struct InterfacesEvent {
    static constexpr EventName UPDATE_WIKI{"systemUpdateWiki"};
    static constexpr EventName STAGE_UPDATE{"systemStageUpdate"};
};

} // namespace thornvale
