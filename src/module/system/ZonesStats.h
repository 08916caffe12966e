#pragma once

#include "module/system/Records.h"

#include <vector>

namespace thornvale {

class Clip;

/// The records of the tutorial (zone 0) and the ten zones, with the snapshot that a lost run rolls back to.
class ZonesStats {
public:
    static constexpr int NB_ZONE = 10;

    /// Clearing the last zone adds an entry for the one after it, which nothing reads.
    using StatusTable = std::vector<int>;
    using PerfectTable = std::array<bool, NB_ZONE + 1>;
    using MarksTable = std::array<Marks, NB_ZONE + 1>;

    static StatusTable& status();
    static PerfectTable& perfect();
    static MarksTable& missions();
    static MarksTable& prisoners();
    static const StatusTable& statusTemp();
    static const PerfectTable& perfectTemp();
    static const MarksTable& missionsTemp();
    static const MarksTable& prisonersTemp();

    static void init();
    /// A status only rises.
    static void setStatus(int zone, int value);
    /// These three act on the current zone. Missions count from 0, prisoners from 1.
    static void completeLevel();
    static void completeMission(int index);
    static void completePrisoner(int number);
    static void updateTemp();
    static void resetToTemp();

    static bool isComplete(int zone, int missionIndex);
    /// Whether that prisoner (from 0) of the current zone has been freed.
    static bool isFree(int index);
    static bool allComplete(const MarksTable& table, int zone);
    static int calculateZoneStars(int zone);
    static int getNbComplete(const MarksTable& table);
    static int getNbPerfect();
    /// The highest open zone, and the highest cleared one; 0 when there is none.
    static int lastZone();
    static int lastZoneComplete();

    static void displayBadges(const PerfectTable& perfect, const StatusTable& status, int zone, Clip& badges);
    static void displayMissions(const MarksTable& table, int zone, Clip& missions, bool withTexts = true,
                                bool withProgress = false);
    static void displayPrisoners(const MarksTable& table, int zone, Clip& prisoners);
    static void displayZoneButton(int zone, Clip* perfectMark, Clip* stars);
    static void displayZoneEnter(int zone, Clip& badges, Clip& missions, Clip& prisoners);

    /// These draw the snapshot, reveal what the run added every `spacing` frames, and tell what that is.
    static int displayPrisonersResult(int zone, Clip& prisoners, int spacing = 0);
    static int displayMissionsResult(int zone, Clip& missions, int spacing);
    static Marks displayBadgesResult(int zone, Clip& badges, int spacing);
};

} // namespace thornvale
