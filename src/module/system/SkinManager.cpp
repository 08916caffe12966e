/*
 * Keeps the skins' prices and ownership, and dresses the hero. Wardrobe is the shared state: a row
 * for each skin plus, by category, the number owned. The first four letters of an id are its
 * category and the rest becomes the label that Prowler receives. Ownership is kept twice, as the
 * row's flag and in the count, and both must move together: isAffordable reads the flag,
 * isUnlocked the count.
 */
#include "module/system/SkinManager.h"

#include "module/characters/Prowler.h"
#include "module/system/Catalogue.h"
#include "module/system/SaveManager.h"
#include "module/system/StarsManager.h"

#include <algorithm>
#include <cctype>

namespace thornvale {

namespace {

// The default cost of 3 is part of the sum: costumes 27, weapons 42, projectiles 21 and parachutes
// 18 make 108 stars.
struct Offer {
    const char* title;
    int cost = 3;
};

// In the order of the header's lists. Together the skins cost the 108 stars that the game can award.
// clang-format off
constexpr Offer COSTUME_OFFERS[] = {
    {"Old Suit", 0}, {"Like a Hobo"}, {"Assassin"}, {"Soldier"}, {"Borin Hood"},
    {"Barbare"}, {"Avenger"}, {"Gentleman"}, {"Wizard"}, {"Goldy"}};
constexpr Offer WEAPON_OFFERS[] = {
    {"Rusty Dagger", 0}, {"Orc's Blade", 2}, {"Trainning Spear", 2}, {"Captain Cimitar", 2},
    {"Cane"}, {"Sharp Dagger"}, {"Iron Axe"}, {"Double Spear"},
    {"Umbrella"}, {"Bone"}, {"Claymore"}, {"Shovel"},
    {"Heavy Hammer"}, {"Golden Scepter"}, {"Staff"}, {"Cloudy Sword"}};
constexpr Offer PROJECTILE_OFFERS[] = {
    {"Dagger", 0}, {"Apple"}, {"Shuriken"}, {"Throwing Axe"},
    {"Javelin"}, {"Bomb"}, {"Plastic Duck"}, {"Short Bow"}};
constexpr Offer PARACHUTE_OFFERS[] = {
    {"Sand Parachute", 0}, {"Harlequin Glider"}, {"Quillfen Balloon"}, {"Umbrella"},
    {"Giant Leaf"}, {"Golden Parachute"}, {"Jetpack"}};
// clang-format on

constexpr std::size_t PREFIX_LENGTH = 4;

struct Wardrobe {
    Wardrobe()
    {
        add(SkinManager::COSTUMES, COSTUME_OFFERS);
        add(SkinManager::WEAPONS, WEAPON_OFFERS);
        add(SkinManager::PROJECTILES, PROJECTILE_OFFERS);
        add(SkinManager::PARACHUTES, PARACHUTE_OFFERS);
    }

    // COUNT is deduced from both lists, so lists of unequal length do not compile.
    template <std::size_t COUNT>
    void add(const std::array<std::string_view, COUNT>& ids, const Offer (&offers)[COUNT])
    {
        // The first skin of a category is owned from the start and has index 1.
        for (int i = 0; i < static_cast<int>(COUNT); ++i)
            skins.emplace(ids[i], SkinManager::Row{offers[i].title, offers[i].cost, i == 0, i + 1});
        owned[SkinManager::getCategory(ids[0])] = 1;
    }

    SkinManager::Table skins;
    SkinManager::Counts owned;
};

Wardrobe& wardrobe()
{
    static Wardrobe instance;
    return instance;
}

SkinManager::Row& row(std::string_view id)
{
    return Catalogue::row(SkinManager::data(), id);
}

} // namespace

SkinManager::Table& SkinManager::data()
{
    return wardrobe().skins;
}

SkinManager::Counts& SkinManager::indexBought()
{
    return wardrobe().owned;
}

void SkinManager::init()
{
    // Replaces rows and counts in one go, which keeps them in step.
    wardrobe() = {};
}

std::string SkinManager::getCategory(std::string_view id)
{
    return std::string(id.substr(0, PREFIX_LENGTH));
}

std::string SkinManager::getLabel(std::string_view id)
{
    // Gives "cimitar1" for "WeapCimitar1"; an id shorter than the prefix makes substr throw.
    std::string label(id.substr(PREFIX_LENGTH));
    label[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(label[0])));
    return label;
}

int SkinManager::getCost(std::string_view id)
{
    return row(id).cost;
}

bool SkinManager::getBought(std::string_view id)
{
    return row(id).bought;
}

int SkinManager::getIndex(std::string_view id)
{
    return row(id).index;
}

void SkinManager::setBought(std::string_view id, bool bought)
{
    // The count in indexBought stays as it is; the caller must raise it too, or the next skin
    // stays locked.
    row(id).bought = bought;
}

bool SkinManager::isUnlocked(std::string_view id)
{
    // With 1 costume owned, only index 2, "CostHobo", is next. A category without a count makes
    // at() throw.
    return getIndex(id) == indexBought().at(getCategory(id)) + 1;
}

bool SkinManager::isAffordable(std::string_view id)
{
    return getCost(id) <= StarsManager::total() && !getBought(id);
}

bool SkinManager::gotNew()
{
    return std::ranges::any_of(data(), [](const auto& entry) { return isAffordable(entry.first); });
}

bool SkinManager::isTierUnlocked(int tier)
{
    // Tiers run from 0 to 3, and 25 stars spent are just enough for tier 2.
    return StarsManager::spent() >= STARS_TIER.at(tier);
}

void SkinManager::applySkin(std::string_view id)
{
    const std::string category = getCategory(id);
    if (category == "Cost")
        Prowler::setCostume(getLabel(id));
    else if (category == "Weap")
        Prowler::setWeapon(getLabel(id));
    else if (category == "Proj")
        Prowler::setProjectile(getLabel(id));
    else
        Prowler::setParachute(getLabel(id));
    SaveManager::saveSkins();
}

} // namespace thornvale
