/*
 * Fills the progress panel by collecting the current counts into a table and drawing each row as a
 * scaled bar with a "current/total" text. The overall gauge is drawn separately, from the weighted
 * ratio that the map also shows.
 */
#include "module/interfaces/Menu.h"

#include "module/interfaces/Screens.h"
#include "module/system/ArenaStats.h"
#include "module/system/ChallengesStats.h"
#include "module/system/SurvivalStats.h"
#include "module/system/ZonesStats.h"

namespace thornvale {

namespace {

// Three marks a zone, the full count for prisoners and for missions alike.
constexpr int MARKS = 3 * ZonesStats::NB_ZONE;
constexpr int STARS_PER_KIND = 12;
constexpr int TROPHY_TIERS = 4;

struct Gauge {
    // Also the name of the clip in the panel, which must hold a "bar" and a "txt" child.
    std::string_view name;
    int current;
    int total;
};

} // namespace

void Menu::_openProgress()
{
    Screen& panel = Screens::progress();
    _dropPanel(panel);

    // Read afresh at each opening, so the panel needs no updating while it is closed.
    const Gauge gauges[] = {
        {"prisonersBar", ZonesStats::getNbComplete(ZonesStats::prisoners()), MARKS},
        {"missionsBar", ZonesStats::getNbComplete(ZonesStats::missions()), MARKS},
        {"completeBar", ZonesStats::lastZoneComplete(), ZonesStats::NB_ZONE},
        {"perfectBar", ZonesStats::getNbPerfect(), ZonesStats::NB_ZONE},
        {"collectorBar", ChallengesStats::getNbStars(1, 13), STARS_PER_KIND},
        {"hunterBar", ChallengesStats::getNbStars(4, 14), STARS_PER_KIND},
        {"acrobatBar", ChallengesStats::getNbStars(7, 15), STARS_PER_KIND},
        {"marksmanBar", ChallengesStats::getNbStars(10, 16), STARS_PER_KIND},
        {"distanceBar", SurvivalStats::getTrophyState(SurvivalStats::DISTANCE), TROPHY_TIERS},
        {"lootBar", SurvivalStats::getTrophyState(SurvivalStats::SCORE), TROPHY_TIERS},
        {"arenaBar", ArenaStats::totalNbMedals(), ArenaStats::NB_ARENA},
    };
    for (const auto& [name, current, total] : gauges) {
        Clip& gauge = panel.clip(name);
        // With 9 stars of 12 the bar is scaled to 0.75 and the text reads "9/12". The cast keeps
        // the division from rounding down to 0.
        gauge.child("bar").setScaleX(static_cast<double>(current) / total);
        gauge.child<TextField>("txt").setText(std::to_string(current) + "/" + std::to_string(total));
    }
    _showOverallProgress(panel.clip("overallBar"));
    _showInterstitial();
}

} // namespace thornvale
