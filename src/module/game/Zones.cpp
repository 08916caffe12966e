/*
 * Holds the campaign as constant tables and answers lookups by zone number, kind or biome. The
 * number indexes ZONES directly, so the order of the rows is the numbering. Enemies and pick-ups
 * share one rule, allows(), over two tables of first appearances. Nothing here changes at run
 * time, so a pointer from find() stays valid.
 */
#include "module/game/Zones.h"

#include "module/game/SequenceManager.h"

#include <algorithm>

namespace thornvale {

namespace {

constexpr std::string_view RUIN = SequenceManager::RUIN;
constexpr std::string_view TOWN = SequenceManager::TOWN;
constexpr std::string_view VILL = SequenceManager::VILL;

// Played in order, and its end finishes the tutorial; the 140 m in its row do not.
constexpr std::string_view TUTORIAL[] = {"Tuto1", "Tuto2", "Tuto3"};
constexpr std::string_view ZONE_1[] = {"R1", "R2", "R3", "R4", "R23"};
constexpr std::string_view ZONE_2[] = {"T1", "T2", "T3", "T4", "T5", "T24"};
constexpr std::string_view ZONE_3[] = {"V1", "V2", "V3", "V4", "V5"};
constexpr std::string_view ZONE_4[] = {"R1", "R20", "R5", "R6", "R7", "R21"};
constexpr std::string_view ZONE_5[] = {"T6", "T7", "T8", "T9", "T10", "T11"};
constexpr std::string_view ZONE_6[] = {"V6", "V7", "V8", "V9", "V10", "V16", "C2"};
constexpr std::string_view ZONE_7[] = {"R1", "R2", "R8", "R9", "R10", "R11", "R22"};
constexpr std::string_view ZONE_8[] = {"T12", "T13", "T14", "T15", "T16", "T17", "T18"};
constexpr std::string_view ZONE_9[] = {"V2", "V5", "V11", "V12", "V13", "V14", "V15", "V20"};
constexpr std::string_view ZONE_10[] = {"R4", "R12", "R13", "R14", "R15", "R16", "R17", "R18", "R19"};

// A row put in between would shift the later zones away from the numbers used in the two tables
// below. Zones 2 and 3 spell out an empty fight so that the item intro lands in its own field.
constexpr Zone ZONES[] = {
    {RUIN, 140, TUTORIAL},
    {RUIN, 240, ZONE_1, {"Rp1", "Rp2", "Rp3"}},
    {TOWN, 280, ZONE_2, {"Tp1", "Tp2", "Tp3"}, {}, "SeqProj"},
    {VILL, 325, ZONE_3, {"Vp1", "Vp2", "Vp3"}, {}, "SeqFlower"},
    {RUIN, 350, ZONE_4, {"Rp4", "Rp5", "Rp1"}, {"Knight", "IntroBoss1", "OutroBoss1", "SeqLoot1"}},
    {TOWN, 375, ZONE_5, {"Tp4", "Tp5", "Tp6"}},
    {VILL, 400, ZONE_6, {"Vp5", "Vp4", "Vp6"}},
    {RUIN, 425, ZONE_7, {"Rp3", "Rp6", "Rp7"}, {"Engineer", "IntroBoss2", "OutroBoss2", "SeqLoot2"}},
    {TOWN, 450, ZONE_8, {"Tp8", "Tp9", "Tp7"}},
    {VILL, 475, ZONE_9, {"Vp9", "Vp7", "Vp8"}},
    {RUIN, 550, ZONE_10, {"Rp10", "Rp8", "Rp9"}, {"Wizard", "IntroBoss3", "OutroBoss3", "SeqLoot3"}},
};

/// From which zone on a kind appears, and one later zone that it skips.
struct Debut {
    std::string_view kind;
    int zone;
    // The default matches no zone: allows() first requires a number no lower than the debut, and
    // no debut is below 0.
    int except = -1;
};

constexpr Debut ENEMY_ZONE[] = {
    {"Soldier", 0},      {"Guard", 1},     {"Archer", 2},   {"Captain", 3, 4}, {"Mage", 4},     {"Brute", 5},
    {"SoldierElite", 6}, {"Berserker", 7}, {"Assassin", 7}, {"GuardElite", 8}, {"Cultist", 10},
};

constexpr Debut ITEM_ZONE[] = {
    {"Coin", 0},           {"Glimon1", 0}, {"Glimon2", 0},  {"Glimon3", 0}, {"ArmorItem", 1}, {"Purse", 2},
    {"ProjectileItem", 2}, {"Flower", 3},  {"Cup", 3},      {"Chest", 3},   {"Lamp", 4},      {"Helmet", 5},
    {"Crown", 6},          {"Pearl", 7},   {"Sapphire", 7}, {"Emerald", 8}, {"Ruby", 9},      {"Cross", 10},
};

// Captain, with 3 and 4, is refused in zone 2, allowed in 3, refused in 4 and allowed again from 5
// on. A kind that is not in the table is refused everywhere, so a new one needs an entry with
// exactly the same spelling.
bool allows(std::span<const Debut> table, int number, std::string_view kind)
{
    const auto debut = std::ranges::find(table, kind, &Debut::kind);
    return debut != table.end() && number >= debut->zone && number != debut->except;
}

} // namespace

// 10 gives the last row, while 11 and -1 give null.
const Zone* Zones::find(int number)
{
    return number >= 0 && number < std::ssize(ZONES) ? &ZONES[number] : nullptr;
}

bool Zones::allowsEnemy(int number, std::string_view kind)
{
    return allows(ENEMY_ZONE, number, kind);
}

bool Zones::allowsItem(int number, std::string_view kind)
{
    return allows(ITEM_ZONE, number, kind);
}

// The same three names stand in SequenceManager::SEQ_NO_TRIGGER, so renaming a dive chunk means
// changing both places.
std::string_view Zones::diveChunk(std::string_view biom)
{
    return biom == RUIN   ? "SeqDiveRuins"
           : biom == TOWN ? "SeqDiveTown"
           : biom == VILL ? "SeqDiveVillage"
                          : "";
}

} // namespace thornvale
