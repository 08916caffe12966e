#pragma once

#include <map>
#include <string>
#include <string_view>

namespace thornvale {

/// The shop's one-time items: five attack moves and six luxuries.
class ShopItems {
public:
    struct Row {
        std::string title;
        bool bought;
        int cost;
        /// "move" or "luxe".
        std::string category;
        std::string detail;
    };
    using Table = std::map<std::string, Row, std::less<>>;

    static constexpr std::string_view MOVE_DROP = "MoveDrop";
    static constexpr std::string_view MOVE_FLIP = "MoveFlip";
    static constexpr std::string_view MOVE_HEADBUTT = "MoveHeadbutt";
    static constexpr std::string_view MOVE_STAB = "MoveStab";
    static constexpr std::string_view MOVE_UPSLASH = "MoveUpSlash";
    static constexpr std::string_view AMULET = "Amulet";
    static constexpr std::string_view GAUNTLET = "Gauntlet";
    static constexpr std::string_view ARENA = "Arena";
    static constexpr std::string_view SPRINGS = "Springs";
    static constexpr std::string_view STATUE = "Statue";
    static constexpr std::string_view TALISMAN = "Talisman";

    /// The seconds that the amulet adds to a power-up, and the gauntlet to a combo.
    static constexpr int BONUS_INC = 5;
    static constexpr int COMBO_INC = 1;

    static Table& data();
    static void init();

    /// In upper case.
    static std::string getTitle(std::string_view id);
    static bool getBought(std::string_view id);
    static void setBought(std::string_view id, bool bought);
    static int getCost(std::string_view id);
    static const std::string& getCategory(std::string_view id);
    static const std::string& getDetail(std::string_view id);
    static bool isAffordable(std::string_view id);
    /// Whether an item of the category, or of any when it is empty, is affordable.
    static bool gotNew(std::string_view category = {});
    /// False, with nothing changed, unless it is affordable. The caller saves the resources.
    static bool buy(std::string_view id);

    static bool hasSprings();
    static bool hasStatue();
    static bool hasTalisman();
    /// Seconds added to every power-up.
    static int bonus();
    /// Frames added to the combo window.
    static int combo();
};

} // namespace thornvale
