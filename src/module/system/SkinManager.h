#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace thornvale {

/// The 41 skins, bought with stars in the order of their category. A skin's id is its symbol's name.
class SkinManager {
public:
    struct Row {
        std::string title;
        int cost;
        bool bought;
        /// Its place in its category, from 1.
        int index;
    };
    using Table = std::map<std::string, Row, std::less<>>;
    using Counts = std::map<std::string, int, std::less<>>;

    static constexpr std::array<std::string_view, 10> COSTUMES{
        "CostDefault", "CostHobo",  "CostAssassin",  "CostSoldier", "CostHood",
        "CostBig",     "CostDeath", "CostGentleman", "CostBlack",   "CostGold"};
    static constexpr std::array<std::string_view, 16> WEAPONS{
        "WeapDefault", "WeapSword2",   "WeapSpear",    "WeapCimitar1", "WeapCane",     "WeapDagger1",
        "WeapAxe",     "WeapCimitar2", "WeapUmbrella", "WeapBone",     "WeapClaymore", "WeapShovel",
        "WeapHammer",  "WeapScepter",  "WeapStaff",    "WeapClaymore2"};
    static constexpr std::array<std::string_view, 8> PROJECTILES{"ProjDefault", "ProjApple",   "ProjShuriken",
                                                                 "ProjAxe",     "ProjJavelin", "ProjBomb",
                                                                 "ProjDuck",    "ProjBow"};
    static constexpr std::array<std::string_view, 7> PARACHUTES{
        "ParaDefault", "ParaHarlequin", "ParaQuillfen", "ParaUmbrella", "ParaLeaf", "ParaGolden", "ParaJet"};
    /// The stars that must have been spent to open each tier.
    static constexpr std::array<int, 4> STARS_TIER{0, 0, 25, 60};

    static Table& data();
    /// The number of skins owned, by category.
    static Counts& indexBought();
    static void init();

    /// "Cost", "Weap", "Proj" or "Para".
    static std::string getCategory(std::string_view id);
    /// What the hero calls the skin: "hobo" for "CostHobo".
    static std::string getLabel(std::string_view id);
    static int getCost(std::string_view id);
    static bool getBought(std::string_view id);
    static int getIndex(std::string_view id);
    static void setBought(std::string_view id, bool bought);
    /// Whether it is the next one to buy in its category.
    static bool isUnlocked(std::string_view id);
    /// Whether it is not owned and the stars held cover it, whatever the order and the tiers say.
    static bool isAffordable(std::string_view id);
    static bool gotNew();
    static bool isTierUnlocked(int tier);
    /// Makes the hero wear the skin, and saves the skins.
    static void applySkin(std::string_view id);
};

} // namespace thornvale
