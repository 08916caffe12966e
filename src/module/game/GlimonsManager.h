#pragma once

#include <string>

namespace thornvale {

/// The glimons earned in the run, the kill combo that multiplies them, and the player's bank.
class GlimonsManager {
public:
    enum class Category { loot, kills };

    static constexpr double COMBO_BONUS = 0.3;
    static constexpr int COMBO_DELAY = 120;

    /// Empties the bank.
    static void init();
    static void start(bool continued = false);
    static void stop();
    static void pause();
    static void resume();

    static void increase(int value, Category category);
    static void increaseByKill(int value);
    static void resetCombo();
    /// Pays the run's earnings into the bank.
    static void updateTotal();

    /// The bank.
    static int total();
    static void setTotal(int total);
    /// The kills of the chain that is going; 0 when none is.
    static int combo();
    static int loot();
    static int kills();
    static int gameTotal();
    static int gameTotalUpgraded();
    static std::string gameTotalFormated();
    static std::string totalFormated();
    static int badgeReward();

private:
    static void _showCombo();
    static void _manageBar();
};

} // namespace thornvale
