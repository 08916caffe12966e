/*
 * Builds screens on demand and keeps them. A table links each name to its drawing, and _named
 * looks a name up in a second map, building the screen the first time. all walks the table through
 * _named, so calling it also builds every screen that does not exist yet.
 */
#include "module/interfaces/Screens.h"

#include "platform/library/Library.h"

#include <map>

namespace thornvale {

namespace {

/// The drawing of each screen. One without a drawing is a container that code fills.
const std::map<std::string_view, std::string_view>& drawings()
{
    // The keys must match the names that the accessors in the header pass to _named. They are
    // views of string literals, so they stay valid for the whole program.
    static const std::map<std::string_view, std::string_view> table{
        {"title", "ScreenTitle"},
        {"titleButtons", ""},
        {"titleButtons2", "ScreenTitleButtons2"},
        {"options", "ScreenOptions"},
        {"keysChoice", "ScreenKeysChoice"},
        {"map", "ScreenMap"},
        {"enterZone", "ScreenEnterZone"},
        {"enterChallenge", "ScreenEnterChallenge"},
        {"enterSurvival", "ScreenEnterSurvival"},
        {"enterArena", "ScreenEnterArena"},
        {"challenges", "ScreenChallenges"},
        {"challengesUnlocked", "ScreenChallengesUnlocked"},
        {"survivalUnlocked", "ScreenSurvivalUnlocked"},
        {"newSkill", "ScreenNewSkill"},
        {"congrats100", "ScreenCongrats100"},
        {"arenaComplete", "ScreenArenaComplete"},
        {"shop", "ScreenShop"},
        {"shopUpgrades", "ScreenShopUpgrades"},
        {"shopLuxury", "ScreenShopLuxury"},
        {"shopMoves", "ScreenShopMoves"},
        {"skins", "ScreenSkins"},
        {"confirmBuySkin", "ScreenConfirmBuySkin"},
        {"glimbook", "ScreenGlimbook"},
        {"glimbookEnemy", "ScreenBookEnemy"},
        {"glimbookLoot", "ScreenBookLoot"},
        {"glimbookHelp", "ScreenBookHelp"},
        {"progress", "ScreenProgress"},
        {"confirmation", "ScreenConfirmation"},
        {"newData", "ScreenNewData"},
        {"newItem", "ScreenNewItem"},
        {"newMission", "ScreenNewMission"},
        {"hud", ""},
        {"pause", "ScreenPause"},
        {"missionsPause", "ScreenMissionsPause"},
        {"countdown", "ScreenCountdown"},
        {"victory", "ScreenVictory"},
        {"controlsAlert", "ScreenControlsAlert"},
        {"gameWonButtons", "ScreenGameWonButtons"},
        {"gameFailedButtons", "ScreenGameFailedButtons"},
        {"gameContinueButtons", "ScreenGameContinueButtons"},
        {"gameResult", "ScreenGameResult"},
        {"challengeResult", "ScreenChallengeResult"},
        {"survivalResult", "ScreenSurvivalResult"},
    };
    return table;
}

} // namespace

// The entries come in the sorted order of the map's keys, not in the order of the table:
// "arenaComplete" is first, though "title" heads the table.
std::vector<Screens::Entry> Screens::all()
{
    std::vector<Entry> entries;
    for (const auto& [name, drawing] : drawings())
        entries.push_back({name, _named(name)});
    return entries;
}

Screen& Screens::_named(std::string_view name)
{
    static std::map<std::string_view, Ref<Screen>> screens;
    // An absent name gets a null entry here, which the test below fills. The reference stays good
    // even if building this screen asks for another, because inserting into a std::map does not
    // move its elements.
    Ref<Screen>& screen = screens[name];
    if (!screen) {
        // at throws std::out_of_range for a name that is not in the table. The entry stays null,
        // so a later call with that name throws again.
        const std::string_view drawing = drawings().at(name);
        screen = drawing.empty() ? make<Screen>() : create<Screen>(drawing);
    }
    return *screen;
}

} // namespace thornvale
