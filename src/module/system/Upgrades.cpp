/*
 * Holds the level, limit and base price of each upgrade in one static table, and turns levels into
 * the figures that the game and the shop use. A purchase goes from isAffordable() through the
 * payment to the raised level and then an event on the stage. The effect methods compute from the
 * current level at each call, so a new level or a reset applies without any refresh.
 */
#include "module/system/Upgrades.h"

#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "module/characters/Prowler.h"
#include "module/game/GlimonsManager.h"
#include "module/system/Catalogue.h"

#include <algorithm>
#include <cmath>

namespace thornvale {

namespace {

struct Offer {
    std::string_view id;
    const char* title;
    int max;
    int baseCost;
};

// The id is the key of the table, while the title is only shown: PARACHUTE is titled "Gliding" and
// GLIMONS "Prospect".
constexpr Offer OFFERS[] = {
    {Upgrades::AGILITY, "Agility", 3, 300},   {Upgrades::AMMUNITION, "Ammunition", 5, 550},
    {Upgrades::ARMOR, "Armor", 1, 2000},      {Upgrades::DEXTERITY, "Dexterity", 4, 450},
    {Upgrades::DODGE, "Dodge", 5, 750},       {Upgrades::LUCK, "Luck", 5, 650},
    {Upgrades::PARACHUTE, "Gliding", 5, 600}, {Upgrades::PIERCING, "Piercing", 5, 450},
    {Upgrades::GLIMONS, "Prospect", 5, 380},
};

constexpr int PROJ_MAX_BASE = 5;

Upgrades::Table initialTable()
{
    Upgrades::Table table;
    for (const Offer& offer : OFFERS)
        table.emplace(offer.id, Upgrades::Row{offer.title, 0, offer.max, offer.baseCost});
    return table;
}

Upgrades::Row& row(std::string_view id)
{
    return Catalogue::row(Upgrades::data(), id);
}

} // namespace

Upgrades::Table& Upgrades::data()
{
    static Table table = initialTable();
    return table;
}

void Upgrades::init()
{
    // Replaces the whole table, so every level returns to 0.
    data() = initialTable();
}

std::string Upgrades::getTitle(std::string_view id)
{
    return Catalogue::upperCase(row(id).title);
}

int Upgrades::getLevel(std::string_view id)
{
    return row(id).level;
}

int Upgrades::getMax(std::string_view id)
{
    return row(id).max;
}

// The level is stored as given. Keep it between 0 and the row's maximum, since isMaxed() tests for
// equality.
void Upgrades::setLevel(std::string_view id, int level)
{
    row(id).level = level;
}

bool Upgrades::isMaxed(std::string_view id)
{
    return getLevel(id) == getMax(id);
}

int Upgrades::getCost(std::string_view id)
{
    const Row& upgrade = row(id);
    // The first level costs the base price, as a product with level 0 would be free. Agility, with
    // a base of 300, costs 300, then 300 * 2 * 1 = 600, then 300 * 2 * 2 = 1200.
    return upgrade.level > 0 ? upgrade.baseCost * COST_COEF * upgrade.level : upgrade.baseCost;
}

bool Upgrades::isAffordable(std::string_view id)
{
    return getCost(id) <= GlimonsManager::total() && !isMaxed(id);
}

bool Upgrades::gotNew()
{
    return std::ranges::any_of(data(), [](const auto& entry) { return isAffordable(entry.first); });
}

bool Upgrades::buy(std::string_view id)
{
    if (!isAffordable(id))
        return false;
    // Pay before raising the level: the price depends on the level, so the other order would
    // charge for the following one. The event goes out last, when both changes are in place.
    Catalogue::pay(getCost(id));
    ++row(id).level;
    Global::stage().send(SystemEvent::BUY_UPGRADE);
    return true;
}

std::string Upgrades::getDetails(std::string_view id)
{
    using std::to_string;
    if (id == AGILITY)
        return to_string(std::lround((Prowler::BASE_SPEED_X + agility()) * 10));
    if (id == AMMUNITION)
        return "start " + to_string(projBase()) + " / max " + to_string(projMax());
    if (id == ARMOR)
        return to_string(armor() + 1) + " hits";
    if (id == DEXTERITY)
        return to_string(std::lround(Prowler::PROJ_SPEED_BASE + strenght()));
    if (id == DODGE)
        return to_string(dodge()) + "%";
    if (id == LUCK)
        return to_string(luck()) + "%";
    if (id == PIERCING)
        return to_string(piercing()) + "%";
    // The level supplies the whole seconds and the half is fixed text: "1.5s" at level 0, "6.5s"
    // at level 5.
    if (id == PARACHUTE)
        return to_string(1 + getLevel(PARACHUTE)) + ".5s";
    if (id == GLIMONS)
        return to_string(std::lround(glimons() * 100)) + "%";
    return "-";
}

double Upgrades::agility()
{
    return AGILITY_INC * getLevel(AGILITY);
}

int Upgrades::armor()
{
    return getLevel(ARMOR);
}

int Upgrades::projBase()
{
    return PROJ_BASE_INC * getLevel(AMMUNITION);
}

int Upgrades::projMax()
{
    // Level 0 still allows 5 projectiles; level 5 allows 5 + 3 * 5 = 20.
    return PROJ_MAX_BASE + PROJ_MAX_INC * getLevel(AMMUNITION);
}

int Upgrades::dexterity()
{
    return 1 + DEXTERITY_INC * getLevel(DEXTERITY);
}

// Shares the DEXTERITY level with dexterity(), so one purchase raises both. At level 4 this gives
// 8 and dexterity() gives 5.
int Upgrades::strenght()
{
    return STRENGHT_INC * getLevel(DEXTERITY);
}

int Upgrades::dodge()
{
    return DODGE_PERCENT * getLevel(DODGE);
}

int Upgrades::luck()
{
    return LUCK_PERCENT * getLevel(LUCK);
}

double Upgrades::parachuteCostReduc()
{
    return PARACHUTE_DEC * getLevel(PARACHUTE);
}

int Upgrades::piercing()
{
    return PIERCING_PERCENT * getLevel(PIERCING);
}

double Upgrades::glimons()
{
    // Dividing by 100.0 keeps the fraction that an integer division would lose: level 3 gives 1.3,
    // shown as "130%".
    return 1 + GLIMONS_PERCENT * getLevel(GLIMONS) / 100.0;
}

} // namespace thornvale
