#pragma once

#include "platform/events/Event.h"

namespace thornvale {

/// Level events, sent on the stage.
struct SequenceEvent {
    /// The right end of the newest chunk has come on screen.
    static constexpr EventName SEQUENCE_COMPLETE{"sequenceComplete"};
    /// The biome has changed in the middle of a run.
    static constexpr EventName UPDATE_BACKGROUND{"updateBackground"};
};

} // namespace thornvale
