#pragma once

#include "platform/events/Event.h"

namespace thornvale {

struct UtilsEvent {
    /// On a Delay, at each firing.
    static constexpr EventName DELAY_COMPLETE{"utilsDelayComplete"};
    /// On the stage, once the portal's client is connected.
    static constexpr EventName VNK_API_LOADED{"utilsVNKAPILoaded"};
};

} // namespace thornvale
