#pragma once

#include "module/game/ChunkList.h"

namespace thornvale {

/// Builds the level while it is played, chunk after chunk, and knows the zone and the biome of every mode.
class SequenceManager {
public:
    static constexpr std::string_view RUIN = "ruins";
    static constexpr std::string_view TOWN = "town";
    static constexpr std::string_view VILL = "village";
    /// The chunks after which the stream does not go on by itself.
    static constexpr std::string_view SEQ_NO_TRIGGER[] = {"SeqDiveRuins", "SeqDiveVillage", "SeqDiveTown",
                                                          "TutoSign",     "SeqFlower",      "SeqProj"};

    static void start(bool continued = false);
    static void stop();
    // Nothing to do: both timers follow the pause by themselves.
    static void pause() {}
    static void resume() {}
    /// A survival dive was landed: draws from the new zone's chunks.
    static void update();
    static void createBoss();
    static void createLoot();

    /// Whether an enemy class ("Cultist") or a pick-up ("Ruby") may appear in this run.
    static bool checkEnemyAllowed(std::string_view kind);
    static bool checkItemAllowed(std::string_view kind);

    /// 0 in the tutorial, the challenges and the arena; in survival it counts on past 10.
    static int zone();
    static void setZone(int zone);
    static std::string_view biom();
    static bool hasBoss();
    static bool inTuto();
    static bool inBossFight();
    /// The prisoner slot, 0 to 2, that comes next.
    static int currPrisoner();
    /// In metres.
    static int zoneLenght();

private:
    struct State;
    static State& _state();
    static void _startZone();
    static void _startDelay();
    static void _chooseSequence();
    /// False once the list is used up.
    static bool _createNextOf(ChunkList chunks);
    static void _chooseInCampaign();
    static void _approachBoss();
};

} // namespace thornvale
