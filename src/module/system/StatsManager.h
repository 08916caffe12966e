#pragma once

#include "kit/system/StatsTab.h"

#include <string_view>

namespace thornvale {

class Node;

/// The counters of the current run and of the player's lifetime, and the key bindings.
class StatsManager {
public:
    // clang-format off
    /// The kinds that are counted one by one and have a page in the glim book.
    static constexpr const char* ENEMIES[] = {
        "archer", "assassin", "bandit", "berserker", "brute", "captain", "cultist", "engineer",
        "guard", "guardelite", "knight", "mage", "marauder", "soldier", "soldierelite", "wizard"};
    static constexpr const char* LOOT[] = {
        "glimon1", "glimon2", "glimon3", "purse", "cup", "lamp", "helmet",
        "chest", "crown", "pearl", "sapphire", "emerald", "ruby", "cross"};
    // clang-format on

    static StatsTab& game();
    static StatsTab& general();
    static StatsTab& controls();

    /// Creates every counter and every control at 0.
    static void init();
    /// Zeroes the run and lifetime counters, but not the controls.
    static void clearAll();
    static int percentEnemyKilled();
    static int challengeBest(int challenge);
    /// The best "Distance", "Score" or "Zone" of survival.
    static int survivalBest(std::string_view id);

    /// These keep the run's figure if it is a new best, and then show a new-record mark after `delay` frames.
    static void storeChallenge(Node& mark, double delay);
    static void storeSurvival(std::string_view id, double delay);
    static void storeSurvivalZone();
};

} // namespace thornvale
