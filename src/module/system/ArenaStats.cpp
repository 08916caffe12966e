/*
 * Keeps two tables of arena statuses: the live one, which is saved, and a snapshot that
 * updateTemp() copies from it. A victory is judged against the snapshot, so the medal is revealed
 * only if the arena was not yet beaten when the copy was made.
 */
#include "module/system/ArenaStats.h"

#include "kit/interfaces/Screen.h"
#include "module/game/Arena.h"
#include "module/interfaces/Screens.h"
#include "module/system/Reveal.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace thornvale {

namespace {

constexpr ArenaStats::StatusTable ALL_LOCKED{
    0, Status::LOCKED, Status::LOCKED, Status::LOCKED, Status::LOCKED, Status::LOCKED};

ArenaStats::StatusTable& snapshot()
{
    static ArenaStats::StatusTable table = ALL_LOCKED;
    return table;
}

void revealMedal(Node& medal)
{
    Sounds::pop().read(0.1);
    delayedCall(frames(5), [] { Sounds::impact().read(0.3); });
    Sounds::badgesWon[3].read();
    Reveal::springIn(medal, 4);
}

} // namespace

ArenaStats::StatusTable& ArenaStats::status()
{
    static StatusTable table = ALL_LOCKED;
    return table;
}

const ArenaStats::StatusTable& ArenaStats::statusTemp()
{
    return snapshot();
}

void ArenaStats::init()
{
    // Resets the live table alone; the snapshot keeps its values until the next updateTemp().
    status() = ALL_LOCKED;
}

void ArenaStats::setStatus(int arena, int value)
{
    // Opening a beaten arena again thus changes nothing. This relies on the values growing from
    // LOCKED through OPEN to DONE.
    status().at(arena) = std::max(status().at(arena), value);
}

void ArenaStats::unlock()
{
    setStatus(1, Status::OPEN);
    SaveManager::saveArenaStats();
}

bool ArenaStats::tryUnlock(int arena)
{
    // Arena 1 has no predecessor and is opened by unlock(). Arena 3, for example, opens only while
    // it is LOCKED and arena 2 is DONE. The checked at() comes first, so the plain index after it
    // is in range.
    if (arena < 2 || status().at(arena) != Status::LOCKED || status()[arena - 1] != Status::DONE)
        return false;
    setStatus(arena, Status::OPEN);
    SaveManager::saveArenaStats();
    return true;
}

void ArenaStats::completeLevel(double delay)
{
    const int arena = Arena::current();
    if (statusTemp().at(arena) == Status::DONE)
        return;
    setStatus(arena, Status::DONE);
    // The last arena ends on a screen of its own, which has its own medal.
    const Screen& screen = arena == NB_ARENA ? Screens::arenaComplete() : Screens::victory();
    delayedCall(frames(delay), [medal = ref(&screen.child("medal"))] { revealMedal(*medal); });
    SaveManager::saveArenaStats();
}

void ArenaStats::updateTemp()
{
    snapshot() = status();
}

bool ArenaStats::unlocked()
{
    return status()[1] > Status::LOCKED;
}

bool ArenaStats::gotNew()
{
    // An arena counts as new for as long as it is open but not beaten.
    return std::ranges::count(status(), Status::OPEN) > 0;
}

int ArenaStats::totalNbMedals()
{
    return static_cast<int>(std::ranges::count(status(), Status::DONE));
}

} // namespace thornvale
