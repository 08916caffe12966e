#pragma once

#include <optional>
#include <string_view>

namespace thornvale {

/// What the autopilot plays for, besides staying alive.
struct Goal {
    enum class Kind { survive, prisoners, mission, score };

    Kind kind = Kind::survive;
    /// Of a mission: 0 to 2.
    int index = 0;

    /// "survive", "prisoners", "mission:I" or "score".
    static std::optional<Goal> parse(std::string_view text);
};

} // namespace thornvale
