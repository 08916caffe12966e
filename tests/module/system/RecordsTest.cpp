/*
 * Checks the records that build up over several runs: zones, missions, challenges, arenas,
 * survival and the share of kills. Some tests call the record classes directly, while others play
 * through the harness where starting, leaving or restarting a run matters. Unlocking goes step by
 * step, since finishing a level makes the next one available and tryUnlock() then opens it. The
 * tests therefore depend on the order of their calls, and a check with tryUnlock() changes the
 * state it looks at.
 */
#include "kit/interfaces/Screen.h"
#include "module/Main.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/Screens.h"
#include "module/system/ArenaStats.h"
#include "module/system/ChallengesStats.h"
#include "module/system/Missions.h"
#include "module/system/StatsManager.h"
#include "module/system/SurvivalStats.h"
#include "module/system/ZonesStats.h"
#include "playtest/Harness.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

// Reports the same event several times, as if it had happened that often in play.
void award(const char* name, int times)
{
    while (times-- > 0)
        Missions::dispatch(name);
}

TEST(ZonesStats, AZoneReaches100PercentOverSeveralRuns)
{
    Harness game;
    SequenceManager::setZone(3);
    ZonesStats::completeLevel();
    EXPECT_TRUE(ZonesStats::perfect()[3]);
    // A run without a hit is perfect, but without missions and prisoners the zone counts as
    // played, not done.
    EXPECT_EQ(ZonesStats::status()[3], Status::PLAYED);
    EXPECT_EQ(ZonesStats::lastZone(), 4);

    // The second run is no longer perfect. The zone still reaches 100 percent, because the perfect
    // mark of the first run is kept and the missions and prisoners are added to it.
    StatsManager::game().increase("nbHitTaken");
    for (int index = 0; index < 3; ++index) {
        ZonesStats::completeMission(index);
        ZonesStats::completePrisoner(index + 1);
    }
    ZonesStats::completeLevel();
    EXPECT_EQ(ZonesStats::status()[3], Status::DONE);

    // The hit is still on record, so zone 2 does not become perfect, and finishing it leaves zone
    // 3 as it was.
    SequenceManager::setZone(2);
    ZonesStats::completeLevel();
    EXPECT_FALSE(ZonesStats::perfect()[2]);
    EXPECT_EQ(ZonesStats::status()[3], Status::DONE);
}

TEST(ZonesStats, TheTutorialAndTheZoneAfterTheLastDoNotCount)
{
    Harness game;
    // Zone 0 is the tutorial; finishing it without a hit earns no perfect mark.
    SequenceManager::setZone(0);
    ZonesStats::completeLevel();
    EXPECT_EQ(ZonesStats::getNbPerfect(), 0);
    EXPECT_EQ(ZonesStats::lastZoneComplete(), 0);
    SequenceManager::setZone(10);
    ZonesStats::completeLevel();
    // Zone 10 is the last, so finishing it does not move on to 11.
    EXPECT_EQ(ZonesStats::lastZone(), 10);
}

TEST(Missions, ACountSurvivesAContinueButNotARestart)
{
    Harness game;
    const Mission& cultists = Missions::get(10, 1);
    game.start(Harness::Mode::zone, 10);
    award("awardCultistKilled", 2);
    Main::game().end();
    // Continuing keeps the two defeats from before, and one more makes three; the restart below
    // sets the count to 0.
    Main::game().start(true, true);
    award("awardCultistKilled", 1);
    EXPECT_EQ(cultists.status(), "Beat 5 Cultists (3 / 5)");

    Main::game().restart(true);
    EXPECT_EQ(cultists.status(), "Beat 5 Cultists (0 / 5)");
}

TEST(Missions, OnlyTheZoneBeingPlayedCountsAndALeftRunIsRolledBack)
{
    Harness game;
    game.start(Harness::Mode::zone, 2);
    award("awardEnemyKilled", 30);
    EXPECT_TRUE(game.shows("newMission"));
    // 30 defeats are reported, but the count stops at the 12 that the mission asks for.
    EXPECT_EQ(Missions::get(2, 1).status(), "Beat 12 enemies (12 / 12)");
    EXPECT_EQ(ZonesStats::getNbComplete(ZonesStats::missions()), 1);

    // Leaving the run takes the completed mission back, and defeats in survival do not count for
    // the zone played before.
    Main::game().end(true);
    game.start(Harness::Mode::survival);
    award("awardEnemyKilled", 30);
    EXPECT_EQ(ZonesStats::getNbComplete(ZonesStats::missions()), 0);
}

TEST(ChallengesStats, EachKindOpensLevelByLevelAndPaysByLevel)
{
    // Rows are the four levels of a kind, columns its three stars.
    constexpr int REWARDS[4][3] = {{400, 600, 800}, {600, 800, 1200}, {800, 1200, 2000}, {1200, 2500, 4000}};
    Harness game;
    // No challenge can open before the challenges as a whole are unlocked.
    EXPECT_FALSE(ChallengesStats::tryUnlock(1));
    ChallengesStats::unlock();
    // Each kind has three consecutive numbers, with its fourth level among 13 to 16.
    for (const auto& chain : {std::array{1, 2, 3, 13}, {4, 5, 6, 14}, {7, 8, 9, 15}, {10, 11, 12, 16}}) {
        for (int level = 0; level < 4; ++level) {
            SCOPED_TRACE(chain[level]);
            // The fourth level asks for 10000 points instead of 1000.
            const int scale = level == 3 ? 10 : 1;
            EXPECT_EQ(ChallengesStats::status()[chain[level]], Status::OPEN);
            Challenge::setCurrent(chain[level]);
            for (int star = 0; star < 3; ++star)
                EXPECT_EQ(ChallengesStats::getReward(star), REWARDS[level][star]);

            // One point below the goal opens nothing; the goal itself opens the next level of the
            // same kind and no other.
            for (const int score : {1000 * scale - 1, 1000 * scale}) {
                ChallengesStats::checkCompleteStars(score);
                ChallengesStats::completeLevel();
                for (int other = 1; other <= ChallengesStats::NB_CHALLENGE; ++other) {
                    const bool next = score == 1000 * scale && level < 3 && other == chain[level + 1];
                    // tryUnlock() is true only at the moment of opening. This call also opens the
                    // next level, which the following pass expects to find open.
                    EXPECT_EQ(ChallengesStats::tryUnlock(other), next) << other;
                }
            }
        }
        // Four levels with three stars each. The two numbers are no plain range: for the second
        // kind, 4 to 14 would include 13 and give 15.
        EXPECT_EQ(ChallengesStats::getNbStars(chain[0], chain[3]), 12);
    }
}

TEST(ArenaStats, AFirstVictoryShowsTheMedalAndOpensTheNextArena)
{
    Harness game;
    const Node& medal = Screens::victory().child("medal");
    for (const bool first : {true, false}) {
        // False in both passes: at first the arena is not yet earned, and later it is already
        // open.
        EXPECT_FALSE(ArenaStats::tryUnlock(3));
        game.start(Harness::Mode::arena, 2);
        Main::game().stop();
        Main::game().displayVictory();
        game.step(44);
        // The medal is still hidden after 44 frames and must show by frame 89, but only for a
        // first victory.
        EXPECT_EQ(medal.alpha(), 0);
        game.step(45);
        EXPECT_EQ(medal.alpha(), first ? 1 : 0);
        EXPECT_EQ(ArenaStats::tryUnlock(3), first);
        Main::game().end();
    }
    // Two victories in the same arena give one medal.
    EXPECT_EQ(ArenaStats::totalNbMedals(), 1);
}

TEST(SurvivalStats, TheEnterScreenShowsWhatIsStillToReach)
{
    Harness game;
    StatsManager::general().set("bestSurvivalDistance", 1500);
    Screen& screen = Screens::enterSurvival();
    SurvivalStats::displayDistance(screen);
    const Clip& trophy = screen.clip("trophyDistance");
    EXPECT_EQ(trophy.currentFrame(), 3);
    // A goal already reached has no figure, and the next one shows the distance it needs: with
    // 1500 run, that is 2500.
    EXPECT_EQ(trophy.child<TextField>("score2").text(), "");
    EXPECT_EQ(trophy.child<TextField>("score3").text(), "2500");
    EXPECT_EQ(screen.text("bestDistance").text(), "1500m");
}

TEST(StatsManager, TheShareOfKillsRoundsHalvesUp)
{
    StatsManager::init();
    // 1 of 8 is 12.5 and becomes 13, 1 of 201 is just under 0.5 and becomes 0, and no enemies seen
    // gives 0.
    for (const auto [killed, seen, percent] : {std::array{0, 0, 0}, {2, 3, 67}, {1, 8, 13}, {1, 201, 0}}) {
        StatsManager::game().set("enemyKilled", killed);
        StatsManager::game().set("enemySeen", seen);
        EXPECT_EQ(StatsManager::percentEnemyKilled(), percent);
    }
}

} // namespace
} // namespace thornvale
