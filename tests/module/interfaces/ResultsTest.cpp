/*
 * Plays runs to their end and follows the result screens frame by frame, checking both what is
 * revealed and what is saved. A test prepares records and earnings, wins or loses, waits for the
 * result to start, and then counts frames from one line to the next. Money and stars are read back
 * from the store, so a reward that is shown but not saved would fail.
 */
#include "kit/interfaces/Screen.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/interfaces/Screens.h"
#include "module/system/ChallengesStats.h"
#include "module/system/Keys.h"
#include "module/system/StarsManager.h"
#include "module/system/Upgrades.h"
#include "module/system/ZonesStats.h"
#include "platform/store/Store.h"
#include "playtest/Harness.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

class Results : public testing::Test {
protected:
    /// The frames until a text or a screen shows.
    int framesUntil(std::string_view what)
    {
        // Each call counts from where the last one stopped, so successive results are the gaps
        // between lines. A count of 1000 means that it never showed.
        int count = 0;
        for (; count < 1000 && !game.showsText(what) && !game.shows(what); ++count)
            game.step();
        return count;
    }

    /// Drops the hero out of the world and waits for the result's panel to start on its way.
    void die(Screen& result)
    {
        Main::game().prowler().setY(5000);
        waitFor(result);
    }

    void waitFor(Screen& result)
    {
        // The counts in the tests start once the panel has left its first frame. A failed
        // assertion here ends only this method, and the test itself goes on.
        ASSERT_TRUE(
            game.stepUntil([&result] { return result.isVisible() && result.currentFrame() > 1; }, 300));
    }

    static void earn(int glimons) { GlimonsManager::increase(glimons, GlimonsManager::Category::loot); }
    // Reads the saved value, not the one the managers hold in memory.
    static int stored(const char* key) { return Store::open("tqmx2/ressource").get(key).asInt(); }

    // Every test gets a new harness, so each starts from its own game.
    Harness game;
};

TEST_F(Results, AWonZoneRevealsAndPaysLineByLine)
{
    Upgrades::setLevel(Upgrades::GLIMONS, 1);
    game.start(Harness::Mode::zone, 1);
    earn(200);
    ZonesStats::completePrisoner(1);
    ZonesStats::completePrisoner(3);
    ZonesStats::completeMission(1);
    Main::game().win();
    waitFor(Screens::gameResult());

    EXPECT_EQ(framesUntil("PRISONERS"), 50);
    EXPECT_EQ(framesUntil("MISSIONS"), 43);
    EXPECT_EQ(framesUntil("+200"), 28 + 5);
    // The first level of this upgrade pays 110%, so 200 becomes 220.
    EXPECT_EQ(framesUntil("220"), 21 + 32);
    EXPECT_TRUE(game.showsText("x1.1"));
    EXPECT_EQ(framesUntil("gameWonButtons"), 14 + 43 + 20);
    EXPECT_EQ(stored("starsTotal"), 3);
    // The bonus of 400 is added after the multiplication, which makes 620.
    EXPECT_EQ(stored("glimons"), 220 + 2 * 200);
}

TEST_F(Results, ALostZoneKeepsItsGlimonsAndForgetsItsRecords)
{
    game.start(Harness::Mode::zone, 1);
    earn(50);
    ZonesStats::completePrisoner(1);
    die(Screens::gameResult());

    EXPECT_EQ(framesUntil("gameFailedButtons"), 123 + 20);
    // The prisoner freed in this run is neither shown nor kept, but the money is.
    EXPECT_FALSE(game.showsText("PRISONERS"));
    EXPECT_FALSE(ZonesStats::isFree(0));
    EXPECT_EQ(StarsManager::total(), 0);
    EXPECT_EQ(stored("glimons"), 50);
}

TEST_F(Results, AStarRevealedAfterAHurriedResultHasEndedIsSaved)
{
    ZonesStats::setStatus(1, Status::PLAYED);
    game.start(Harness::Mode::zone, 1);
    for (int index = 0; index < 3; ++index)
        ZonesStats::completeMission(index);
    Main::game().win();
    waitFor(Screens::gameResult());
    ZonesStats::perfect()[1] = false;

    game.press(Keys::space);
    // The key hurries the result, and the first save happens when only two of the three stars have
    // been counted.
    ASSERT_TRUE(game.stepUntil([] { return stored("starsTotal") > 0; }, 60));
    ASSERT_EQ(StarsManager::total(), 2);
    game.step(15);
    // The last star arrives after that save and has to cause another one.
    EXPECT_EQ(stored("starsTotal"), 3);
}

TEST_F(Results, AChallengePaysEachStarOnce)
{
    struct Attempt {
        int got;
        int length;
        int stars;
        int bank;
    };
    // The stars of the first level pay 400, 600 and 800. 76 of 100 hits earns two, or 1000; the
    // same score again pays nothing, and a full score adds only the third star's 800. A new record
    // makes the result 30 frames longer.
    for (const Attempt& attempt : {Attempt{76, 136, 2, 1000}, {76, 106, 2, 1000}, {100, 136, 3, 1800}}) {
        game.start(Harness::Mode::challenge, 1);
        Challenge::setGot(attempt.got);
        Challenge::setMiss(100 - attempt.got);
        Main::game().winChallenge();
        waitFor(Screens::challengeResult());

        EXPECT_EQ(framesUntil("gameWonButtons"), attempt.length);
        EXPECT_EQ(game.showsText("NEW RECORD!"), attempt.length == 136);
        EXPECT_EQ(stored("starsTotal"), attempt.stars);
        EXPECT_EQ(stored("glimons"), attempt.bank);
        game.step(20);
        Main::game().end();
    }
    EXPECT_EQ(ChallengesStats::status()[1], Status::DONE);
}

TEST_F(Results, SurvivalShowsATrophyOnlyWhenItsTierRises)
{
    const Clip& trophy = Screens::survivalResult().clip("result").child<Clip>("trophyScore");
    for (const int score : {8000, 9000}) {
        const bool rises = score == 8000;
        game.start(Harness::Mode::survival);
        earn(score);
        die(Screens::survivalResult());

        // A new trophy adds 19 frames. 8000 raises the tier; 9000 is a better score within the
        // same tier, so it is saved without the trophy being shown.
        EXPECT_EQ(framesUntil("gameFailedButtons"), 160 + (rises ? 19 : 0) + 15);
        EXPECT_EQ(trophy.alpha(), rises ? 1 : 0);
        // The clip is on the frame of the reached tier even when it is invisible.
        EXPECT_EQ(trophy.currentFrame(), 3);
        EXPECT_EQ(Store::open("tqmx2/stats").get("generalTab")["bestSurvivalScore"].asInt(), score);
        Main::game().end();
    }
    // Survival earnings are paid in full each time: 8000 + 9000.
    EXPECT_EQ(stored("glimons"), 17'000);
}

} // namespace
} // namespace thornvale
