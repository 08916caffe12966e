/*
 * Holds the shop's stock in one shared table and settles purchases. buy checks the price against
 * GlimonsManager, pays through Catalogue, marks the row as bought and announces it. The has
 * methods, bonus and combo turn those marks into effects, so a setBought call alone grants the
 * effect, but neither charges glimons nor opens the arena.
 */
#include "module/system/ShopItems.h"

#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "module/game/GlimonsManager.h"
#include "module/system/ArenaStats.h"
#include "module/system/Catalogue.h"

#include <algorithm>

namespace thornvale {

namespace {

constexpr int FRAMES_PER_SECOND = 30;

ShopItems::Table initialTable()
{
    ShopItems::Table table;
    // Adds a row as not yet bought; emplace ignores a second row with the same id.
    const auto offer = [&table](std::string_view id, const char* title, int cost, const char* category,
                                const std::string& detail = {}) {
        table.emplace(id, ShopItems::Row{title, false, cost, category, detail});
    };
    offer(ShopItems::MOVE_DROP, "Drop Kick", 1000, "move");
    offer(ShopItems::MOVE_FLIP, "Back Flip", 1000, "move");
    offer(ShopItems::MOVE_HEADBUTT, "Headbutt", 1000, "move");
    offer(ShopItems::MOVE_STAB, "Stab", 1000, "move");
    offer(ShopItems::MOVE_UPSLASH, "Up Slash", 1000, "move");
    // The text is built from the constant that bonus returns, so the two agree: it begins with "+
    // 5 sec".
    offer(ShopItems::AMULET, "Skullpted Amulet", 4300, "luxe",
          "+ " + std::to_string(ShopItems::BONUS_INC) + " sec Powers-ups duration");
    offer(ShopItems::GAUNTLET, "Cursed Gauntlet", 6666, "luxe",
          "+ " + std::to_string(ShopItems::COMBO_INC) + " sec Combos duration");
    offer(ShopItems::ARENA, "Arena", 100000, "luxe");
    offer(ShopItems::SPRINGS, "Springs Boots", 3500, "luxe", "Prevents 1 death by falling into pits");
    offer(ShopItems::STATUE, "Statues", 18000, "luxe");
    offer(ShopItems::TALISMAN, "Broken Glimon", 5000, "luxe", "Lets you attack while recovering");
    return table;
}

ShopItems::Row& row(std::string_view id)
{
    return Catalogue::row(ShopItems::data(), id);
}

} // namespace

ShopItems::Table& ShopItems::data()
{
    static Table table = initialTable();
    return table;
}

void ShopItems::init()
{
    // Assignment replaces the rows, so a reference from getCategory or getDetail must not be kept
    // across it.
    data() = initialTable();
}

std::string ShopItems::getTitle(std::string_view id)
{
    return Catalogue::upperCase(row(id).title);
}

bool ShopItems::getBought(std::string_view id)
{
    return row(id).bought;
}

void ShopItems::setBought(std::string_view id, bool bought)
{
    row(id).bought = bought;
}

int ShopItems::getCost(std::string_view id)
{
    return row(id).cost;
}

const std::string& ShopItems::getCategory(std::string_view id)
{
    return row(id).category;
}

const std::string& ShopItems::getDetail(std::string_view id)
{
    return row(id).detail;
}

bool ShopItems::isAffordable(std::string_view id)
{
    // A price equal to the total is affordable: 1000 glimons buy a move that costs 1000. An owned
    // item is not affordable at any total.
    return getCost(id) <= GlimonsManager::total() && !getBought(id);
}

bool ShopItems::gotNew(std::string_view category)
{
    return std::ranges::any_of(data(), [category](const auto& entry) {
        return (category.empty() || entry.second.category == category) && isAffordable(entry.first);
    });
}

bool ShopItems::buy(std::string_view id)
{
    if (!isAffordable(id))
        return false;
    Catalogue::pay(getCost(id));
    setBought(id, true);
    // The arena must also be opened in its own model; the mark in the row does not do that.
    if (id == ARENA)
        ArenaStats::unlock();
    // Sent last, so that listeners find the item paid for and owned.
    Global::stage().send(SystemEvent::BUY_UPGRADE);
    return true;
}

bool ShopItems::hasSprings()
{
    return getBought(SPRINGS);
}

bool ShopItems::hasStatue()
{
    return getBought(STATUE);
}

bool ShopItems::hasTalisman()
{
    return getBought(TALISMAN);
}

int ShopItems::bonus()
{
    return getBought(AMULET) ? BONUS_INC : 0;
}

int ShopItems::combo()
{
    // Seconds become frames here: 1 * 30 = 30, while bonus stays in seconds.
    return getBought(GAUNTLET) ? COMBO_INC * FRAMES_PER_SECOND : 0;
}

} // namespace thornvale
