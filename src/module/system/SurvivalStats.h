#pragma once

#include <array>
#include <string_view>

namespace thornvale {

class Clip;

/// Whether survival is open, and its two trophies, whose tiers follow from the lifetime bests.
class SurvivalStats {
public:
    static constexpr std::string_view DISTANCE = "Distance";
    static constexpr std::string_view SCORE = "Score";
    /// What each tier takes: none, bronze, silver, gold, platinum.
    static constexpr std::array<int, 5> TROPHY_DISTANCE{0, 500, 1500, 2500, 4000};
    static constexpr std::array<int, 5> TROPHY_SCORE{0, 3000, 7000, 20000, 50000};

    static void init();
    static void unlock();
    static bool unlocked();
    static void setUnlocked(bool unlocked);
    /// The tier of a trophy, from 0 to 4.
    static int getTrophyState(std::string_view id);
    static void updateTemp();

    static void displayDistance(Clip& container);
    static void displayScore(Clip& container);
    static void displayZone(Clip& container);
    /// Stores the run's figure as a best, reveals the trophy if its tier rose, and tells whether it did.
    static bool displayResult(std::string_view id, Clip& trophy, double delay);
};

} // namespace thornvale
