/*
 * Keeps the chosen arena and whether a fight is on, and spawns the bosses from a table. The rush
 * arena releases one boss at a time through checkBossRush(); the others spawn their whole row at
 * once. Choose the arena and set it running before start(), which does neither.
 */
#include "module/game/Arena.h"

#include "module/characters/enemies/Boss.h"
#include "module/system/Sounds.h"

#include <array>

namespace thornvale {

namespace {

constexpr int RUSH = 1;

/// By arena, from 1.
constexpr std::array<std::string_view, 3> BOSSES[] = {
    {"Knight", "Engineer", "Wizard"}, {"Knight", "Engineer"},           {"Knight", "Wizard"},
    {"Engineer", "Wizard"},           {"Knight", "Engineer", "Wizard"},
};

struct Fight {
    int current = 0;
    bool running = false;
    // Position in the rush row of the next boss to spawn.
    std::size_t rushIndex = 0;
};

Fight& state()
{
    static Fight fight;
    return fight;
}

} // namespace

void Arena::start()
{
    if (current() == RUSH) {
        state().rushIndex = 0;
        // Spawns the first boss only if running() is already true, since inRush() tests it.
        checkBossRush();
    } else {
        // Needs an arena from 1 to 5, as the row is current() - 1. Rows of two leave an empty
        // third entry, skipped below.
        for (const std::string_view boss : BOSSES[current() - 1])
            if (!boss.empty())
                Boss::spawn(boss);
    }
    Sounds::gameMusic().stop();
    Sounds::playBossMusic();
}

void Arena::checkBossRush()
{
    const auto& bosses = BOSSES[RUSH - 1];
    // Knight, Engineer and Wizard take the index from 0 to 3; after that a call spawns nobody.
    if (inRush() && state().rushIndex < bosses.size())
        Boss::spawn(bosses[state().rushIndex++]);
}

bool Arena::inRush()
{
    return running() && current() == RUSH;
}

int Arena::current()
{
    return state().current;
}

void Arena::setCurrent(int id)
{
    state().current = id;
}

bool Arena::running()
{
    return state().running;
}

void Arena::setRunning(bool running)
{
    state().running = running;
}

} // namespace thornvale
