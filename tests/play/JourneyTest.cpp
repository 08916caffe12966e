/*
 * Plays the game by simulated clicks and automatic play, from the first start to the long-term
 * goals, and checks what has been earned at the end. The helpers of the fixture chain: the
 * tutorial ends on the map, and finishZone both starts and ends there, so a loop can run zone
 * after zone with readNotices closing the pop-ups between them. A fatal assertion leaves just the
 * helper it stands in, so the tests wrap these calls in ASSERT_NO_FATAL_FAILURE to stop as well.
 * Three of the tests end by resetting static state and loading it from the store, so that their
 * last checks read saved values.
 */
#include "module/game/CutsceneManager.h"
#include "module/game/GlimonsManager.h"
#include "module/game/SequenceManager.h"
#include "module/system/ArenaStats.h"
#include "module/system/Keys.h"
#include "module/system/SaveManager.h"
#include "module/system/StarsManager.h"
#include "module/system/StatsManager.h"
#include "module/system/SurvivalStats.h"
#include "module/system/ZonesStats.h"
#include "platform/store/Store.h"
#include "support/Player.h"

using namespace thornvale;

namespace {

class Journey : public Player {
protected:
    void finishTutorial()
    {
        ASSERT_TRUE(click("PLAY") && click("ButtonTuto") && sees("keysChoice") && click("ButtonKeysWASD"));
        ASSERT_TRUE(wins()) << game.records();
        ASSERT_TRUE(sees("controlsAlert") && click("OK") && sees("map"));
    }

    // Needs the map on show with this zone open, and leaves the map on show again. A locked zone
    // fails at the first click, with the state of the game in the message.
    void finishZone(int zone, Goal goal = {})
    {
        ASSERT_TRUE(click("ButtonZoneStandard:" + std::to_string(zone)) && click("START")) << game.state();
        ASSERT_TRUE(wins(goal)) << game.records();
        ASSERT_TRUE(sees("gameResult") && click("CONTINUE") && sees("map")) << game.state();
    }

    /// Closes what the map has to tell after a zone.
    void readNotices()
    {
        // The steps give a notice time to appear. Neither has to come, but the order matters when
        // both do: the challenges are announced once the new skill has been closed.
        game.step(100);
        if (game.shows("newSkill")) {
            ASSERT_TRUE(click("ButtonGotIt"));
        }
        if (game.shows("challengesUnlocked")) {
            ASSERT_TRUE(click("OK"));
        }
    }
};

} // namespace

TEST_F(Journey, TheFirstZoneIsWonRewardedAndSaved)
{
    ASSERT_NO_FATAL_FAILURE(finishTutorial());
    ASSERT_NO_FATAL_FAILURE(finishZone(1, {Goal::Kind::prisoners}));
    ASSERT_NO_FATAL_FAILURE(readNotices());
    const int bank = GlimonsManager::total();
    const int stars = StarsManager::total();
    EXPECT_GT(bank, 200);
    EXPECT_GE(stars, 3);

    // What a new start would find.
    ZonesStats::init();
    GlimonsManager::init();
    StarsManager::init();
    // The tutorial chose WASD. Going back to the default keys first means that the 'W' checked
    // below can come from the loaded data alone.
    Keys::useDefaultKeys();
    // Setting the folder it already has makes the store forget what was not written to disk.
    Store::setFolder(Store::folder());
    SaveManager::loadZoneStats();
    SaveManager::loadRessource();
    SaveManager::loadSystemInfo();
    EXPECT_EQ(ZonesStats::lastZone(), 2);
    EXPECT_TRUE(ZonesStats::allComplete(ZonesStats::prisoners(), 1));
    EXPECT_EQ(GlimonsManager::total(), bank);
    EXPECT_EQ(StarsManager::total(), stars);
    EXPECT_EQ(Keys::up(), 'W');
}

/// Buys nothing, so this is also the proof that each zone can be won with the skills learned by then.
TEST_F(Journey, FromAFirstStartToTheEnding)
{
    ASSERT_NO_FATAL_FAILURE(finishTutorial());
    for (int zone = 1; zone <= ZonesStats::NB_ZONE; ++zone) {
        SCOPED_TRACE(zone);
        // A notice left open by the zone before would stand between the test and the next zone
        // button.
        ASSERT_NO_FATAL_FAILURE(readNotices());
        ASSERT_NO_FATAL_FAILURE(finishZone(zone));
    }
    // The ending plays over the map, and the survival opens once it is over.
    ASSERT_TRUE(game.stepUntil(CutsceneManager::playing, PATIENCE));
    ASSERT_TRUE(sees("survivalUnlocked"));
    EXPECT_FALSE(CutsceneManager::playing());
    EXPECT_TRUE(SurvivalStats::unlocked());
}

TEST_F(Journey, EachArenaWonOpensTheNextUpToTheFifthMedal)
{
    game.learnSkillsOf(ZonesStats::NB_ZONE);
    game.buyEverything();
    // Opened by hand as the starting point. Arenas 2 and up must be opened by the win before them,
    // or the click on their button fails.
    ArenaStats::setStatus(1, Status::OPEN);
    ASSERT_TRUE(click("PLAY") && click("ButtonArenas"));
    for (int arena = 1; arena <= ArenaStats::NB_ARENA; ++arena) {
        ASSERT_TRUE(click("ButtonArena:" + std::to_string(arena))) << game.state();
        ASSERT_TRUE(wins()) << game.records();
        ASSERT_TRUE(click("CONTINUE") && sees("enterArena")) << game.state();
    }

    ArenaStats::init();
    Store::setFolder(Store::folder());
    SaveManager::loadArenaStats();
    EXPECT_EQ(ArenaStats::totalNbMedals(), ArenaStats::NB_ARENA);
}

TEST_F(Journey, OneLongSurvivalRunEarnsBothPlatinumTrophies)
{
    constexpr int PLATINUM = 4;
    game.grantProgress(ZonesStats::NB_ZONE);
    game.buyEverything();
    // Read after the purchases, so that the gain checked at the end is measured from what was
    // left, not from the money spent.
    const int bank = GlimonsManager::total();
    ASSERT_TRUE(click("PLAY") && click("ButtonSurvival") && click("START"));
    autopilot(game, 34'000, {Goal::Kind::score});
    EXPECT_GT(SequenceManager::zone(), 12) << game.records();
    // Left alone, the hero does not last.
    ASSERT_TRUE(sees("survivalResult") && click("ButtonBackToMap") && sees("map")) << game.state();

    StatsManager::clearAll();
    GlimonsManager::init();
    Store::setFolder(Store::folder());
    SaveManager::loadStats();
    SaveManager::loadRessource();
    EXPECT_EQ(SurvivalStats::getTrophyState("Distance"), PLATINUM);
    EXPECT_EQ(SurvivalStats::getTrophyState("Score"), PLATINUM);
    EXPECT_GT(GlimonsManager::total(), bank + 50'000);
}
