/*
 * Keeps the menu's flags in one function-local static, built on first use, behind plain getters
 * and setters. Setting a flag changes memory only: callers such as _checkNewSkill and _chooseKeys
 * ask SaveManager to save afterwards.
 */
#include "module/interfaces/Menu.h"

#include "module/characters/Prowler.h"

namespace thornvale {

namespace {

struct Flags {
    bool hasCongrats100 = false;
    bool hasSelectedKeys = false;
    bool hasUsedShop = false;
    bool hasUsedSkins = false;
    // The last zone whose road has been drawn. openMap plays the road animation when
    // ZonesStats::lastZone() is above it.
    int pathState = 0;
    Menu::SkillFlags skillDemoSeen = noSkillSeen();

    static Menu::SkillFlags noSkillSeen()
    {
        return {{Prowler::DOUBLE_JUMP, false},
                {Prowler::STOMP, false},
                {Prowler::GLIDE, false},
                {Prowler::RUN_WALL, false}};
    }
};

Flags& flags()
{
    static Flags state;
    return state;
}

} // namespace

bool Menu::hasCongrats100()
{
    return flags().hasCongrats100;
}

void Menu::setHasCongrats100(bool shown)
{
    flags().hasCongrats100 = shown;
}

bool Menu::hasSelectedKeys()
{
    return flags().hasSelectedKeys;
}

void Menu::setHasSelectedKeys(bool selected)
{
    flags().hasSelectedKeys = selected;
}

bool Menu::hasUsedShop()
{
    return flags().hasUsedShop;
}

void Menu::setHasUsedShop(bool used)
{
    flags().hasUsedShop = used;
}

bool Menu::hasUsedSkins()
{
    return flags().hasUsedSkins;
}

void Menu::setHasUsedSkins(bool used)
{
    flags().hasUsedSkins = used;
}

int Menu::pathState()
{
    return flags().pathState;
}

void Menu::setPathState(int zone)
{
    flags().pathState = zone;
}

// Hands out the live map, so a write through the reference, as in _checkNewSkill, changes the
// shared state without a setter.
Menu::SkillFlags& Menu::skillDemoSeen()
{
    return flags().skillDemoSeen;
}

void Menu::initDemoSkillSeen()
{
    flags().skillDemoSeen = Flags::noSkillSeen();
}

} // namespace thornvale
