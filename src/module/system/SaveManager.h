#pragma once

namespace thornvale {

/// Moves the player's progress between its models and the five stores. A stored value of the wrong shape
/// or range counts as missing; every save is on disk when it returns.
class SaveManager {
public:
    static void loadSkins();
    static void loadRessource();
    static void loadStats();
    static void loadSystemInfo();
    static void loadArenaStats();
    static void loadChallengesStats();
    static void loadSurvivalStats();
    static void loadZoneStats();

    static void saveSkins();
    static void saveRessource();
    static void saveStats();
    static void saveSystemInfo();
    static void saveArenaStats();
    static void saveChallengesStats();
    static void saveSurvivalStats();
    static void saveZoneStats();
    static void saveAward();

    /// Puts the models and the stores back to a first start. The settings stay.
    static void clearAll();
};

} // namespace thornvale
