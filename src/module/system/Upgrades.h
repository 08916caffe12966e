#pragma once

#include <map>
#include <string>
#include <string_view>

namespace thornvale {

/// The hero's nine upgrades, bought level by level with glimons.
class Upgrades {
public:
    struct Row {
        std::string title;
        int level;
        int max;
        int baseCost;
    };
    using Table = std::map<std::string, Row, std::less<>>;

    static constexpr std::string_view AGILITY = "Agility";
    static constexpr std::string_view AMMUNITION = "Ammunition";
    static constexpr std::string_view ARMOR = "Armor";
    static constexpr std::string_view DEXTERITY = "Dexterity";
    static constexpr std::string_view DODGE = "Dodge";
    static constexpr std::string_view LUCK = "Luck";
    static constexpr std::string_view PARACHUTE = "Parachute";
    static constexpr std::string_view PIERCING = "Piercing";
    static constexpr std::string_view GLIMONS = "Glimons";

    // What one level adds.
    static constexpr double AGILITY_INC = 0.34;
    static constexpr int DEXTERITY_INC = 1;
    static constexpr int DODGE_PERCENT = 2;
    static constexpr double PARACHUTE_DEC = 0.37;
    static constexpr int PIERCING_PERCENT = 4;
    static constexpr int PROJ_BASE_INC = 1;
    static constexpr int PROJ_MAX_INC = 3;
    static constexpr int LUCK_PERCENT = 4;
    static constexpr int GLIMONS_PERCENT = 10;
    static constexpr int STRENGHT_INC = 2;
    static constexpr int COST_COEF = 2;

    static Table& data();
    static void init();

    /// In upper case.
    static std::string getTitle(std::string_view id);
    static int getLevel(std::string_view id);
    static int getMax(std::string_view id);
    static void setLevel(std::string_view id, int level);
    static bool isMaxed(std::string_view id);
    /// The price of the next level.
    static int getCost(std::string_view id);
    static bool isAffordable(std::string_view id);
    static bool gotNew();
    /// False, with nothing changed, unless it is affordable. The caller saves the resources.
    static bool buy(std::string_view id);
    /// The present effect, as the shop words it.
    static std::string getDetails(std::string_view id);

    static double agility();
    static int armor();
    static int projBase();
    static int projMax();
    static int dexterity();
    static int strenght();
    static int dodge();
    static int luck();
    static double parachuteCostReduc();
    static int piercing();
    /// The multiplier of a run's glimons.
    static double glimons();
};

} // namespace thornvale
