/*
 * Plays the challenges frame by frame and checks the stars, money and saved records that come out
 * of them. The first suite lets the autopilot earn the three stars; the second goes through the
 * menus with clicks, keeps the track empty and sets the success count itself, so the result does
 * not hang on how the hero plays. In that second test each win opens the next button and adds to
 * one running total, so the order of the runs matters.
 */
#include "playtest/Harness.h"

#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/system/ChallengesStats.h"
#include "module/system/SaveManager.h"
#include "module/system/StarsManager.h"
#include "module/system/StatsManager.h"
#include "platform/store/Store.h"
#include "playtest/autopilot/Autopilot.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace thornvale {
namespace {

/// The challenges open in this zone, with the last of the skills.
constexpr int OPENING_ZONE = 6;
constexpr int LONGEST_RUN = 2500;
/// Long enough for a panel to slide in and for a padlock to fall off.
constexpr int SETTLE = 90;

class FirstChallenge : public testing::TestWithParam<int> {};

TEST_P(FirstChallenge, GivesThreeStarsToAHeroWithoutUpgrades)
{
    Harness game;
    game.learnSkillsOf(OPENING_ZONE);
    game.start(Harness::Mode::challenge, GetParam());
    autopilot(game, LONGEST_RUN, {Goal::Kind::score});

    ASSERT_TRUE(game.stepUntil([&] { return game.shows("gameWonButtons"); }, 300)) << game.records();
    EXPECT_TRUE(ChallengesStats::gotAllStars(GetParam())) << game.records();
}

// These are the first links of the four chains in KINDS below.
INSTANTIATE_TEST_SUITE_P(OfEachKind, FirstChallenge, testing::Values(1, 4, 7, 10));

/// Runs are started and left by the pointer; only their successes are set by hand.
class Challenges : public testing::Test {
protected:
    // A failed assertion leaves only this helper, so the calling test goes on to its next line.
    void click(const std::string& what)
    {
        ASSERT_TRUE(game.click(what)) << what << " in " << game.state();
        game.step(SETTLE);
    }

    static std::string buttonOf(int challenge)
    {
        return (challenge < 13 ? "ButtonChallenge:" : "ButtonChallengeInfinite:") + std::to_string(challenge);
    }

    /// Lets the hero run on without meeting anything.
    static void emptyTheChunks()
    {
        if (Main::game().running())
            for (const Ref<Node>& chunk : Main::game().sequences().children())
                chunk->as<Container>()->removeChildren();
    }

    // Declared before the game, whose initialiser reads the path. Members are destroyed in reverse
    // order, so the folder also outlives the game.
    ScratchFolder saves;
    Harness game{{.data = saves.path()}};
};

TEST_F(Challenges, AllSixteenAreWonOneAfterAnotherFromTheMapAndSaved)
{
    struct Kind {
        std::array<int, 4> chain;
        /// The fewest successes that earn the endless challenge's third star.
        int endlessGot;
    };
    constexpr Kind KINDS[] = {
        {{1, 2, 3, 13}, 500}, {{4, 5, 6, 14}, 154}, {{7, 8, 9, 15}, 17}, {{10, 11, 12, 16}, 67}};
    constexpr int PAY[] = {1800, 2600, 4000, 7700};

    ChallengesStats::unlock();
    game.afterFrame = emptyTheChunks;
    game.step(SETTLE);
    click("PLAY");
    click("ButtonChallenges");

    int bank = 0;
    for (const Kind& kind : KINDS) {
        for (int level = 0; level < 4; ++level) {
            const int challenge = kind.chain[level];
            const bool endless = level == 3;
            SCOPED_TRACE(challenge);
            // The next link has to refuse a click until this one is won. The endless challenge is
            // the last of its chain, where level + 1 would index past the array.
            if (!endless) {
                ASSERT_FALSE(game.click(buttonOf(kind.chain[level + 1])));
            }
            click(buttonOf(challenge));
            click("START");
            ASSERT_TRUE(Main::game().running() && Challenge::running());
            ASSERT_EQ(Challenge::current(), challenge);

            Challenge::setGot(endless ? kind.endlessGot : 1);
            // Putting the hero far off to the left brings an endless run to its end; the others
            // are won with the single success set above.
            if (endless)
                Main::game().prowler().setX(-400);
            ASSERT_TRUE(game.stepUntil([this] { return game.shows("gameWonButtons"); }, LONGEST_RUN));
            EXPECT_TRUE(game.shows("challengeResult"));
            bank += PAY[level];
            EXPECT_EQ(GlimonsManager::total(), bank);

            game.step(SETTLE);
            click("CONTINUE");
            ASSERT_TRUE(game.shows("challenges"));
        }
    }

    Store::setFolder(saves.path());
    SaveManager::loadChallengesStats();
    SaveManager::loadRessource();
    SaveManager::loadStats();
    // Sixteen challenges at three stars each make 48. The bank has by then reached 4 * (1800 +
    // 2600 + 4000 + 7700) = 64400.
    EXPECT_EQ(ChallengesStats::totalNbStars(), 48);
    EXPECT_EQ(std::ranges::count(ChallengesStats::status(), int{Status::DONE}), 16);
    EXPECT_EQ(StarsManager::total(), 48);
    EXPECT_EQ(GlimonsManager::total(), bank);
    // The 17 successes set for challenge 15 are recorded multiplied by 600, as 10200.
    EXPECT_EQ(StatsManager::general().get("challengeBest15"), 17 * 600);
}

} // namespace
} // namespace thornvale
