/*
 * Holds the chosen skins and the learned skills in one object shared by the whole program, and
 * answers questions about them. The skill table must have its entries before checkNewSkill can
 * teach anything.
 */
#include "module/characters/Prowler.h"

#include "module/system/SaveManager.h"
#include "module/system/ZonesStats.h"

namespace thornvale {

namespace {

/// What the hero keeps from one run to the next.
struct Profile {
    std::string costume = "default";
    std::string weapon = "default";
    std::string projectile = "default";
    std::string parachute = "default";
    Prowler::Skills skills;
};

// Built at the first call and kept until the program ends, so references handed out by the getters
// stay valid and show later changes.
Profile& profile()
{
    static Profile instance;
    return instance;
}

} // namespace

const std::string& Prowler::costume()
{
    return profile().costume;
}

const std::string& Prowler::weapon()
{
    return profile().weapon;
}

const std::string& Prowler::projectile()
{
    return profile().projectile;
}

const std::string& Prowler::parachute()
{
    return profile().parachute;
}

void Prowler::setCostume(std::string label)
{
    profile().costume = std::move(label);
}

void Prowler::setWeapon(std::string label)
{
    profile().weapon = std::move(label);
}

void Prowler::setProjectile(std::string label)
{
    profile().projectile = std::move(label);
}

void Prowler::setParachute(std::string label)
{
    profile().parachute = std::move(label);
}

// The skills are copied into the new profile before it replaces the old one, so only the skins go
// back to default.
void Prowler::resetSkins()
{
    profile() = {.skills = skills()};
}

bool Prowler::paraIsJet()
{
    return parachute() == "jet";
}

bool Prowler::weaponIsBlunt()
{
    return weapon() == "scepter" || weapon() == "bone" || weapon() == "cane";
}

bool Prowler::weaponIsMagic()
{
    return weapon() == "staff";
}

// Completes a move label: "glide" becomes "glideJet", which must exist in MOVES.
std::string Prowler::addJet()
{
    return paraIsJet() ? "Jet" : "";
}

Prowler::Skills& Prowler::skills()
{
    return profile().skills;
}

void Prowler::initSkills()
{
    skills().clear();
    for (const char* skill : {DOUBLE_JUMP, GLIDE, LOCKPICK, RUN_WALL, STOMP, SWING})
        skills()[skill] = false;
}

// Uses find so that asking about an unknown skill does not add it.
bool Prowler::_knows(const char* skill)
{
    const auto entry = skills().find(skill);
    return entry != skills().end() && entry->second;
}

// Returns the skill just learned, or an empty string if the zone has none or it was already known;
// only a new one is saved.
std::string Prowler::checkNewSkill()
{
    const auto entry = skills().find(std::string(NEW_SKILL_ZONE[ZonesStats::lastZone()]));
    if (entry == skills().end() || entry->second)
        return "";
    entry->second = true;
    SaveManager::saveStats();
    return entry->first;
}

} // namespace thornvale
