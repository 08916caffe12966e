/*
 * Keeps three tables of named counters, for the run, the lifetime and the controls, each a static
 * made at its first use. The store methods offer a run's figure to a lifetime counter, and for
 * challenges, distance and score they animate a record mark when it beats the old best.
 * Percentages and bests are read back from the same tables, so the counter names must agree
 * between storing and reading.
 */
#include "module/system/StatsManager.h"

#include "kit/interfaces/Screen.h"
#include "module/game/Challenge.h"
#include "module/game/GlimonsManager.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/Screens.h"
#include "module/system/ChallengesStats.h"
#include "module/system/Sounds.h"
#include "module/system/SurvivalStats.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace thornvale {

namespace {

constexpr const char* OTHER_PICK_UPS[] = {"coin",           "feather", "armoritem",
                                          "projectileitem", "cloth",   "flower"};

// Challenge 13 gives "challengeBest13". Creating, reading and storing all build the key here, so
// they cannot drift apart.
std::string challengeCounter(int challenge)
{
    return "challengeBest" + std::to_string(challenge);
}

// "Distance" gives "bestSurvivalDistance". init() spells the resulting names out, so a new id also
// needs its counter added there.
std::string survivalCounter(std::string_view id)
{
    return std::string("bestSurvival").append(id);
}

void showNewRecord(Node& mark)
{
    mark.parent()->addChild(mark);
    Sounds::newRecord().read(0.5);
    tween(mark, frames(25))
        .fromTo(Prop::rotation, -40, 0)
        .fromTo(Prop::scaleY, 0.1, 1)
        .fromTo(Prop::alpha, 0.2, 1)
        .ease(Ease::elasticOut);
}

// The best is stored at once and only the mark waits for `delay`, so a trophy tier read straight
// after the call already counts the new figure.
void storeBest(const std::string& counter, int value, Node& mark, double delay)
{
    if (StatsManager::general().storeMax(counter, value))
        delayedCall(frames(delay), mark.guard([&mark] { showNewRecord(mark); }));
}

} // namespace

StatsTab& StatsManager::game()
{
    static StatsTab table;
    return table;
}

StatsTab& StatsManager::general()
{
    static StatsTab table;
    return table;
}

StatsTab& StatsManager::controls()
{
    static StatsTab table;
    return table;
}

void StatsManager::init()
{
    for (const std::string enemy : ENEMIES) {
        game().create(enemy + "Killed");
        general().create(enemy + "Killed");
    }
    for (const std::string loot : LOOT)
        general().create(loot + "Got");
    for (const std::string pickUp : OTHER_PICK_UPS)
        general().create(pickUp + "Got");
    for (int challenge = 1; challenge <= ChallengesStats::NB_CHALLENGE; ++challenge)
        general().create(challengeCounter(challenge));
    general().create({"bestSurvivalZone", "bestSurvivalScore", "bestSurvivalDistance", "bestCombo",
                      "totalKilled", "flowerGave", "timeGlide", "timePlayed", "doubleJumpPerformed",
                      "bestKilledClose", "bestKilledRange", "bestHeight", "armorLost", "diveDone"});
    game().create({"enemyKilled", "enemySeen", "killedClose", "killedRange", "projThrown", "chestGot",
                   "flowerGave", "timePlayed", "nbHitTaken"});
    controls().create({"forwards", "backwards", "jump", "dropDown", "slide", "projectile", "parachute"});
}

void StatsManager::clearAll()
{
    general().resetAll();
    game().resetAll();
}

int StatsManager::percentEnemyKilled()
{
    // Held as a double so that the division keeps its fraction: 7 killed of 9 seen is 77.8,
    // rounded to 78. A run that has seen no enemy gives 0 instead of dividing by zero.
    const double seen = game().get("enemySeen");
    return seen == 0 ? 0 : static_cast<int>(std::lround(100 * game().get("enemyKilled") / seen));
}

int StatsManager::challengeBest(int challenge)
{
    return general().getInt(challengeCounter(challenge));
}

int StatsManager::survivalBest(std::string_view id)
{
    return general().getInt(survivalCounter(id));
}

void StatsManager::storeChallenge(Node& mark, double delay)
{
    storeBest(challengeCounter(Challenge::current()), Challenge::score(), mark, delay);
}

void StatsManager::storeSurvival(std::string_view id, double delay)
{
    const Clip& panel = Screens::survivalResult().clip("result");
    // Every id other than DISTANCE is stored as the score.
    if (id == SurvivalStats::DISTANCE)
        storeBest(survivalCounter(id), ScrollingManager::distance(), panel.child("newDistance"), delay);
    else
        storeBest(survivalCounter(SurvivalStats::SCORE), GlimonsManager::gameTotal(), panel.child("newScore"),
                  delay);
}

void StatsManager::storeSurvivalZone()
{
    // The result of storeMax is ignored because a new best zone has no mark to show.
    general().storeMax(survivalCounter("Zone"), SequenceManager::zone());
}

} // namespace thornvale
