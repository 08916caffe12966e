/*
 * Gives the rest of the program its screens by name. Each accessor passes a fixed string to
 * _named, which returns the shared instance, building it if needed, so callers can ask for a
 * screen at any point without an order of set-up. all returns the same instances as a list, for
 * work that concerns every screen.
 */
#pragma once

#include "kit/interfaces/Screen.h"

#include <string_view>
#include <vector>

namespace thornvale {

/// The one instance of every screen and panel. Each is built at its first use, all of them before the
/// title opens, and lives as long as the program.
class Screens {
public:
    // Holds a reference, so an entry can be copied but not assigned; sorting a vector of entries
    // in place would not compile. The screen itself remains owned by Screens.
    struct Entry {
        std::string_view name;
        Screen& screen;
    };

    // All members are static, so there is nothing to instantiate.
    Screens() = delete;

    /// Every screen, under the name of its function.
    static std::vector<Entry> all();

    // The title and the map
    static Screen& title() { return _named("title"); }
    // The string has to be a key of the table in the source file. A misspelt one still compiles
    // and throws at the first call, so a new screen needs both a row there and an accessor here.
    static Screen& titleButtons() { return _named("titleButtons"); }
    static Screen& titleButtons2() { return _named("titleButtons2"); }
    static Screen& options() { return _named("options"); }
    static Screen& keysChoice() { return _named("keysChoice"); }
    static Screen& map() { return _named("map"); }
    static Screen& enterZone() { return _named("enterZone"); }
    static Screen& enterChallenge() { return _named("enterChallenge"); }
    static Screen& enterSurvival() { return _named("enterSurvival"); }
    static Screen& enterArena() { return _named("enterArena"); }
    static Screen& challenges() { return _named("challenges"); }
    static Screen& challengesUnlocked() { return _named("challengesUnlocked"); }
    static Screen& survivalUnlocked() { return _named("survivalUnlocked"); }
    static Screen& newSkill() { return _named("newSkill"); }
    static Screen& congrats100() { return _named("congrats100"); }
    static Screen& arenaComplete() { return _named("arenaComplete"); }

    // The map's panels
    static Screen& shop() { return _named("shop"); }
    static Screen& shopUpgrades() { return _named("shopUpgrades"); }
    static Screen& shopLuxury() { return _named("shopLuxury"); }
    static Screen& shopMoves() { return _named("shopMoves"); }
    static Screen& skins() { return _named("skins"); }
    static Screen& confirmBuySkin() { return _named("confirmBuySkin"); }
    static Screen& glimbook() { return _named("glimbook"); }
    static Screen& glimbookEnemy() { return _named("glimbookEnemy"); }
    static Screen& glimbookLoot() { return _named("glimbookLoot"); }
    static Screen& glimbookHelp() { return _named("glimbookHelp"); }
    static Screen& progress() { return _named("progress"); }

    // Pop-ups
    static Screen& confirmation() { return _named("confirmation"); }
    static Screen& newData() { return _named("newData"); }
    static Screen& newItem() { return _named("newItem"); }
    static Screen& newMission() { return _named("newMission"); }

    // A run
    static Screen& hud() { return _named("hud"); }
    static Screen& pause() { return _named("pause"); }
    static Screen& missionsPause() { return _named("missionsPause"); }
    static Screen& countdown() { return _named("countdown"); }
    static Screen& victory() { return _named("victory"); }
    static Screen& controlsAlert() { return _named("controlsAlert"); }
    static Screen& gameWonButtons() { return _named("gameWonButtons"); }
    static Screen& gameFailedButtons() { return _named("gameFailedButtons"); }
    static Screen& gameContinueButtons() { return _named("gameContinueButtons"); }
    static Screen& gameResult() { return _named("gameResult"); }
    static Screen& challengeResult() { return _named("challengeResult"); }
    static Screen& survivalResult() { return _named("survivalResult"); }

private:
    // Private, so that names come only from the accessors and the table. The view is kept as a map
    // key, so it must refer to text that lasts as long as the program, such as a literal; a view
    // of a temporary string would leave a dangling key.
    static Screen& _named(std::string_view name);
};

} // namespace thornvale
