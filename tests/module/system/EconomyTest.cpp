/*
 * Checks what things cost and when they can be bought: upgrades and shop items for glimons, skins
 * for stars. Balances are set to exact amounts, so a price that is off by one makes a purchase
 * fail or leaves something over. A purchase also has to show in the details, the store or the
 * unlocked state that depends on it.
 */
#include "module/game/GlimonsManager.h"
#include "module/system/ArenaStats.h"
#include "module/system/ShopItems.h"
#include "module/system/SkinManager.h"
#include "module/system/StarsManager.h"
#include "module/system/Upgrades.h"
#include "platform/store/Store.h"
#include "playtest/Harness.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(Upgrades, EachLevelHasItsPriceAndItsEffect)
{
    // An upgrade with its prices in order of level, and its details before the first and after the
    // last purchase.
    struct Ladder {
        std::string_view id;
        std::vector<int> prices;
        const char* first;
        const char* last;
    };
    // Prices rise as 1, 2, 4, 6 and 8 times the first, as far as an upgrade has levels: 550 leads
    // to 1100, 2200, 3300 and 4400.
    const Ladder ladders[] = {
        {Upgrades::AGILITY, {300, 600, 1200}, "22", "32"},
        {Upgrades::AMMUNITION, {550, 1100, 2200, 3300, 4400}, "start 0 / max 5", "start 5 / max 20"},
        {Upgrades::ARMOR, {2000}, "1 hits", "2 hits"},
        {Upgrades::DEXTERITY, {450, 900, 1800, 2700}, "18", "26"},
        {Upgrades::DODGE, {750, 1500, 3000, 4500, 6000}, "0%", "10%"},
        {Upgrades::LUCK, {650, 1300, 2600, 3900, 5200}, "0%", "20%"},
        {Upgrades::PARACHUTE, {600, 1200, 2400, 3600, 4800}, "1.5s", "6.5s"},
        {Upgrades::PIERCING, {450, 900, 1800, 2700, 3600}, "0%", "20%"},
        {Upgrades::GLIMONS, {380, 760, 1520, 2280, 3040}, "100%", "150%"},
    };
    Harness game;
    for (const Ladder& ladder : ladders) {
        SCOPED_TRACE(ladder.id);
        EXPECT_EQ(Upgrades::getDetails(ladder.id), ladder.first);
        for (const int price : ladder.prices) {
            // One glimon short must be refused and must not raise the level, or the next purchase
            // would ask for a different price.
            GlimonsManager::setTotal(price - 1);
            EXPECT_FALSE(Upgrades::buy(ladder.id));
            GlimonsManager::setTotal(price);
            EXPECT_TRUE(Upgrades::buy(ladder.id));
            EXPECT_EQ(GlimonsManager::total(), 0);
        }
        EXPECT_EQ(Upgrades::getDetails(ladder.id), ladder.last);
    }
    GlimonsManager::setTotal(1'000'000);
    // With every level bought, no amount of money makes the shop announce something new.
    EXPECT_FALSE(Upgrades::gotNew());
}

TEST(ShopItems, AnItemSellsOnceAndTheArenaOpensWithItsPurchase)
{
    Harness game;
    // Exactly the price of the five moves and the arena together, so the balance ends at 0.
    GlimonsManager::setTotal(105'000);
    for (const char* move : {"MoveDrop", "MoveFlip", "MoveHeadbutt", "MoveStab", "MoveUpSlash"})
        EXPECT_TRUE(ShopItems::buy(move));
    // Refused because it is already owned; money for the arena is still there.
    EXPECT_FALSE(ShopItems::buy("MoveStab"));
    EXPECT_FALSE(ShopItems::gotNew("move"));
    EXPECT_TRUE(ShopItems::gotNew("luxe"));
    EXPECT_TRUE(Store::open("tqmx2/system").get("hasUsedShop").asBool());

    EXPECT_FALSE(ArenaStats::unlocked());
    EXPECT_TRUE(ShopItems::buy(ShopItems::ARENA));
    EXPECT_EQ(GlimonsManager::total(), 0);
    // Buying the arena opens its first level in the store as well.
    EXPECT_EQ(Store::open("tqmx2/zone").get("arenaStatus")[1].asInt(), Status::OPEN);
}

TEST(SkinManager, TheSkinsCostExactlyTheStarsThatCanBeWon)
{
    std::map<std::string, int> costs;
    // A new category starts at 0 in the map, so each skin's cost can simply be added.
    for (const auto& [id, skin] : SkinManager::data())
        costs[SkinManager::getCategory(id)] += skin.cost;
    EXPECT_EQ(costs, (std::map<std::string, int>{{"Cost", 27}, {"Weap", 42}, {"Proj", 21}, {"Para", 18}}));
}

TEST(SkinManager, OrderPriceAndTiersAreSeparateConditions)
{
    StarsManager::setTotal(2);
    // With two stars, the spear is affordable but its turn in the order has not come, while the
    // hobo costume is next in order but too expensive.
    EXPECT_TRUE(SkinManager::isUnlocked("WeapSword2"));
    EXPECT_TRUE(SkinManager::isAffordable("WeapSpear"));
    EXPECT_FALSE(SkinManager::isUnlocked("WeapSpear"));
    EXPECT_TRUE(SkinManager::isUnlocked("CostHobo"));
    EXPECT_FALSE(SkinManager::isAffordable("CostHobo"));

    StarsManager::setTotal(60);
    // Tiers open by stars spent, not owned: 60 in hand open nothing, and 25 spent open the second
    // tier but not the third, which asks for 60.
    EXPECT_FALSE(SkinManager::isTierUnlocked(2));
    StarsManager::setSpent(25);
    EXPECT_TRUE(SkinManager::isTierUnlocked(2));
    EXPECT_FALSE(SkinManager::isTierUnlocked(3));
}

} // namespace
} // namespace thornvale
