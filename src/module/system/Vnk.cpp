/*
 * Reads the stored bests and progress and submits each under a fixed name, so the run's figures
 * must be stored before these methods are called.
 */
#include "module/system/Vnk.h"

#include "kit/utils/VennickAPI.h"
#include "module/interfaces/Menu.h"
#include "module/system/StatsManager.h"
#include "module/system/ZonesStats.h"

namespace thornvale {

void Vnk::submitChallenge()
{
    VennickAPI::submit("EndlessCollectorScore", StatsManager::challengeBest(13));
    VennickAPI::submit("EndlessHunterScore", StatsManager::challengeBest(14));
    VennickAPI::submit("EndlessAcrobatScore", StatsManager::challengeBest(15));
    VennickAPI::submit("EndlessMarksmanScore", StatsManager::challengeBest(16));
}

void Vnk::submitGeneral()
{
    VennickAPI::submit("BestCombo", StatsManager::general().getInt("bestCombo"));
    VennickAPI::submit("CampaignLevel", ZonesStats::lastZoneComplete());
    // The cast drops the fraction, so a ratio of 0.999 is sent as 99 and does not pass for full
    // progress.
    VennickAPI::submit("TotalProgress", static_cast<int>(Menu::getOverallProgressRatio() * 100));
    // Sent only once the last zone has been completed; nothing is submitted before that.
    if (ZonesStats::lastZoneComplete() == ZonesStats::NB_ZONE)
        VennickAPI::submit("GameCompleted", 1);
}

void Vnk::submitSurvival()
{
    VennickAPI::submit("SurvivalDistance", StatsManager::survivalBest("Distance"));
    VennickAPI::submit("SurvivalScore", StatsManager::survivalBest("Score"));
    VennickAPI::submit("SurvivalZone", StatsManager::survivalBest("Zone"));
}

} // namespace thornvale
