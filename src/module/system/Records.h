#pragma once

#include <array>

namespace thornvale {

/// How far the player has come with a zone, a challenge or an arena; also the frame of its map button.
struct Status {
    static constexpr int LOCKED = 1;
    static constexpr int OPEN = 2;
    /// A zone cleared; a challenge or an arena started at least once.
    static constexpr int PLAYED = 3;
    /// A zone at 100 %, a challenge with three stars, an arena beaten.
    static constexpr int DONE = 4;
};

/// The missions or the prisoners of a zone, or the stars of a challenge.
using Marks = std::array<bool, 3>;

constexpr Marks ALL_MARKS{true, true, true};

constexpr int countOf(const Marks& marks)
{
    return marks[0] + marks[1] + marks[2];
}

constexpr Marks gainedSince(const Marks& before, const Marks& now)
{
    return {now[0] && !before[0], now[1] && !before[1], now[2] && !before[2]};
}

} // namespace thornvale
