/*
 * Ties a padlocked button to the arena records: status, unlocking, title and tooltip all follow
 * from the arena number in id.
 */
#include "module/interfaces/buttons/ButtonArena.h"

#include "module/Main.h"
#include "module/game/Arena.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/TextIds.h"
#include "module/system/ArenaStats.h"

namespace thornvale {

bool ButtonArena::_tryUnlock()
{
    return ArenaStats::tryUnlock(id);
}

void ButtonArena::_init()
{
    ButtonPadlocked::_init();
    setTooltip(TextIds::arenaTooltip(id), 0.1, false, 0, -76);
}

void ButtonArena::_update()
{
    _showStage(ArenaStats::status().at(id), TextIds::arenaTitle(id));
}

void ButtonArena::_click(const Event& event)
{
    ButtonPadlocked::_click(event);
    // startArena takes no argument, so the arena and its first zone must be set before the call.
    Arena::setCurrent(id);
    SequenceManager::setZone(0);
    Main::game().startArena();
}

} // namespace thornvale
