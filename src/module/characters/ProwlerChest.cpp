/*
 * When a game is running at init, this re-reads the HUD's armor count on every frame; otherwise
 * the clip stays stopped.
 */
#include "module/characters/ProwlerChest.h"

#include "module/Main.h"
#include "module/game/Game.h"
#include "module/interfaces/HudManager.h"

namespace thornvale {

void ProwlerChest::init()
{
    stop();
    if (!Main::game().running())
        return;
    _update();
    onFrame(&ProwlerChest::_update);
}

void ProwlerChest::_update()
{
    stopAt(HudManager::nbArmor() + 1);
}

} // namespace thornvale
