/*
 * Follows a run from start to finish: pausing and resuming, death in each mode, boss fights with
 * their cutscenes, and restarts. The tests force an event such as a death or a boss hit, then
 * count frames until the next screen shows, so the delays between steps are part of what is
 * checked. Counts follow on from one another, and each starts where the one before it stopped. The
 * last two tests make sure that nothing from one run carries over into the next, neither planned
 * events nor objects and listeners.
 */
#include "support/LevelFixture.h"

#include "module/characters/enemies/Boss.h"
#include "module/events/ShellEvent.h"
#include "module/game/BonusManager.h"
#include "module/game/CutsceneManager.h"
#include "module/game/GlimonsManager.h"
#include "module/interfaces/HudManager.h"
#include "module/system/Keys.h"
#include "module/system/ZonesStats.h"

namespace thornvale {

namespace {

using Mode = Harness::Mode;

class RunFlow : public LevelFixture {
protected:
    /// Strikes down the boss that came last, letting him recover between blows.
    void slayBoss()
    {
        Container& layer = game().boss();
        auto& boss = layer.childAt<Boss>(layer.numChildren() - 1);
        // Invincibility is started again before each blow, and its 10 seconds outlast the 50
        // frames of waiting, so the hero cannot die in between. Thirty blows are the limit, so a
        // boss that never falls fails the check instead of looping forever.
        for (int blows = 0; !boss.dead() && blows < 30; ++blows) {
            BonusManager::invincible().start(10);
            play.step(50);
            boss.forceHit();
        }
        ASSERT_TRUE(boss.dead());
    }
};

TEST_F(RunFlow, ThePauseKeyActsOnFreshPressesAndNotDuringTheCountdown)
{
    startEmpty(1);
    play.key(PAUSE, true);
    // Neither the repeated press nor Esc, pressed while PAUSE is still down, may undo the pause
    // that the first press began.
    play.key(PAUSE, true);
    play.key(Keys::escp, true);
    EXPECT_TRUE(play.shows("pause"));
    EXPECT_TRUE(play.shows("missionsPause"));
    EXPECT_EQ(ScrollingManager::speed(), 0);
    play.key(Keys::escp, false);
    play.key(PAUSE, false);

    play.press(Keys::escp, 10);
    // This press falls in the countdown begun by Esc. It must neither open the pause screen again
    // nor hold up the countdown, which ends on the very next step.
    play.press(PAUSE, 25);
    EXPECT_TRUE(play.shows("countdown"));
    EXPECT_FALSE(play.shows("pause"));
    EXPECT_TRUE(game().gamePaused());
    play.step();
    EXPECT_FALSE(play.shows("countdown"));
    EXPECT_EQ(ScrollingManager::speed(), 5);
}

TEST_F(RunFlow, ABoundKeyShadowsAFixedOneAndNothingIsHeldOutsideARun)
{
    StatsManager::controls().set("jump", Keys::space);
    startEmpty(1);
    play.key(Keys::space, true);
    EXPECT_TRUE(Keys::upHold());
    EXPECT_FALSE(Keys::spaceHold());
    game().stop();
    // Stopping the run clears the held jump, and a press made afterwards is not taken up.
    play.key(Keys::space, true);
    EXPECT_FALSE(Keys::upHold());
}

TEST_F(RunFlow, EachModeRoutesADeathToItsOwnScreensAndEnterTriesAgain)
{
    struct Case {
        Mode mode;
        int number;
        std::string result;
        std::string buttons;
    };
    const Case cases[] = {
        {Mode::zone, 1, "gameResult", "gameFailedButtons"},
        {Mode::survival, 0, "survivalResult", "gameFailedButtons"},
        {Mode::challenge, 13, "challengeResult", "gameWonButtons"},
        {Mode::challenge, 1, "", "gameFailedButtons"},
        {Mode::arena, 1, "", "gameFailedButtons"},
    };
    for (const auto& [mode, number, result, buttons] : cases) {
        SCOPED_TRACE(result + std::to_string(number));
        startEmpty(mode, number);
        // The biome is copied before the death, so it can be compared once ENTER has started the
        // new run.
        const std::string biome(SequenceManager::biom());
        die();
        EXPECT_FALSE(game().running());
        if (result.empty())
            EXPECT_EQ(framesUntilShown(buttons), 30);
        else
            EXPECT_TRUE(play.shows(result));
        // Modes without a result panel already show their buttons here, which gives 0 frames, so
        // zero has to pass.
        ASSERT_GE(framesUntilShown(buttons), 0);

        // The counter is made just before ENTER and therefore sees only the request for touch
        // buttons sent by the new run.
        const auto touchButtons = make<EventCounter>(Global::stage(), ShellEvent::SHOW_CONTROL);
        play.press(ENTER);
        EXPECT_TRUE(game().running());
        EXPECT_FALSE(hero().dead());
        EXPECT_EQ(play.screens(), std::vector<std::string>{"hud"});
        EXPECT_EQ(SequenceManager::biom(), biome);
        EXPECT_EQ(touchButtons->count, 1);
    }
}

TEST_F(RunFlow, ALostZoneKeepsItsGlimonsButNotItsPrisonersAndAWonOneKeepsBoth)
{
    // The lost run comes first: the prisoner must still be captive after it, before the won run
    // frees him. Both runs take the same prisoner and a Glimon3, whose value of 6 must reach the
    // total either way.
    for (const bool won : {false, true}) {
        startEmpty(1);
        GlimonsManager::setTotal(0);
        lay(R"(<place symbol="Prisoner" x="60" y="-10"/><place symbol="Glimon3" x="60" y="-40"/>)");
        play.step(20);
        won ? game().completeZone() : die();
        ASSERT_GT(framesUntilShown(won ? "gameWonButtons" : "gameFailedButtons"), 60);
        EXPECT_EQ(ZonesStats::isFree(0), won);
        EXPECT_GE(GlimonsManager::total(), 6);
    }
    play.press(ENTER);
    EXPECT_TRUE(play.shows("map"));
}

TEST_F(RunFlow, ADeathInTheTutorialRestartsItUnlessItWasLeft)
{
    startEmpty(0);
    die();
    EXPECT_EQ(framesUntil([] { return game().running(); }), 55);

    die();
    Menu::backToMap();
    // A restart would come after 55 frames, so 100 frames without a run show that going back to
    // the map cancelled it.
    play.step(100);
    EXPECT_FALSE(game().running());
}

TEST_F(RunFlow, AFallenHeroIsNotCarriedIntoTheDive)
{
    startEmpty(1);
    lay(R"(<place symbol="DivePoint" x="30"/>)");
    // y grows downwards, so 900 puts the hero far below the road just before he reaches the dive
    // point.
    hero().setY(900);
    play.step(200);
    EXPECT_TRUE(hero().dead());
    EXPECT_FALSE(game().pauseLocked());
}

TEST_F(RunFlow, OnlyALossWithoutAResultPanelHasAHeadline)
{
    using enum Harness::Mode;
    // The first entry names std::pair to fix the type that the other braces are converted to. The
    // modes with a headline are those that go straight to their buttons without a result panel.
    for (const auto& [mode, headline] :
         {std::pair{challenge, true}, {zone, false}, {arena, true}, {survival, false}}) {
        startEmpty(mode, 1);
        die();
        ASSERT_GT(framesUntilShown("gameFailedButtons"), 0);
        EXPECT_EQ(play.showsText("DEFEATED"), headline);
    }
}

TEST_F(RunFlow, ABossFightCanBeContinuedTwice)
{
    startEmpty(4);
    GlimonsManager::increase(77, GlimonsManager::Category::loot);
    SequenceManager::createBoss();
    for (const std::string left : {"2", "1"}) {
        // Armor is set to 0 before each death, so the 1 found after continuing must come from the
        // continue itself. Loot stays at 77 and the boss count at 1, so the fight goes on without
        // a second boss.
        HudManager::setNbArmor(0);
        die();
        EXPECT_EQ(framesUntilShown("gameContinueButtons"), 40);
        EXPECT_TRUE(play.showsText("Continue ? (" + left + " remaining)"));
        play.press(Keys::space);
        EXPECT_EQ(Boss::nbBoss(), 1);
        EXPECT_EQ(ScrollingManager::speed(), 6);
        EXPECT_EQ(HudManager::nbArmor(), 1);
        EXPECT_EQ(GlimonsManager::loot(), 77);
    }
    // Both continues are spent, so the third death leads straight to the result.
    die();
    EXPECT_TRUE(play.shows("gameResult"));
}

TEST_F(RunFlow, ABossZoneGoesFromIntroToFightToOutroToLootToResult)
{
    startEmpty(4);
    CutsceneManager::startIntroBoss();
    play.press(PAUSE, 120);
    EXPECT_TRUE(game().gamePaused());
    // The run already counts as paused during the intro, and PAUSE must not start the countdown
    // that would resume it.
    EXPECT_FALSE(play.shows("countdown"));
    ASSERT_TRUE(play.click("ButtonSkip"));
    play.step(2);
    ASSERT_TRUE(SequenceManager::inBossFight());

    slayBoss();
    EXPECT_EQ(framesUntilShown("victory"), 90);
    EXPECT_EQ(framesUntil(CutsceneManager::playing), 155);
    // The outro is left to play to its end, with 3000 frames as the limit, and the loot sequence
    // must then be first in line.
    ASSERT_GT(framesUntil([] { return !CutsceneManager::playing(); }, 3000), 0);
    EXPECT_EQ(game().sequences().childAt(0).className(), "SeqLoot1");
    play.step(20);
    EXPECT_EQ(ScrollingManager::speed(), 5);
    EXPECT_EQ(framesUntilShown("gameResult"), 251);
    EXPECT_FALSE(hero().dead());
}

TEST_F(RunFlow, TheRushBringsOneBossAfterAnotherAndEndsWithTheWonButtons)
{
    play.start(Mode::arena, 1);
    // Each boss has to appear within five frames of the last one's fall, alone and at its own
    // speed. Victory comes only after the third.
    for (const double speed : {6.0, 7.0, 7.5}) {
        play.step(5);
        EXPECT_EQ(Boss::nbBoss(), 1);
        EXPECT_EQ(ScrollingManager::speed(), speed);
        slayBoss();
    }
    EXPECT_EQ(framesUntilShown("victory"), 90);
    EXPECT_EQ(framesUntilShown("gameWonButtons"), 120);
}

TEST_F(RunFlow, WhatALeftRunHadPlannedNeverReachesTheNextOne)
{
    // Each entry leaves something due to happen later: the end of a boss fight, a resume, a win,
    // or what follows a death.
    const std::function<void()> plans[] = {
        [] { game().defeatBoss(); },
        [] { game().pause(), game().resumeCd(); },
        [] { game().win(); },
        [this] { die(); },
    };
    for (const auto& plan : plans) {
        startEmpty(1);
        plan();
        game().restart();
        // The new run is paused without the pause screen, so it changes nothing by itself. A
        // leftover plan would show within the 400 frames as a resumed game, an extra screen or a
        // changed total.
        game().pause(false);
        play.step(400);
        EXPECT_TRUE(game().gamePaused());
        EXPECT_EQ(play.screens(), std::vector<std::string>{"hud"});
        EXPECT_EQ(GlimonsManager::total(), 0);
    }
}

TEST_F(RunFlow, RestartsLeaveNothingBehind)
{
    const auto playAWhile = [&] {
        play.start(Mode::zone, 1);
        play.step(200);
        startEmpty(1);
        play.step(100);
        return Object::liveObjects() + Object::liveListeners();
    };
    // The first round creates whatever is made once and kept, so the second gives the settled
    // count. Six more rounds may add 20 at most, and a leak of just four objects or listeners per
    // round would exceed that.
    playAWhile();
    const int settled = playAWhile();
    for (int run = 0; run < 5; ++run)
        playAWhile();
    EXPECT_LE(playAWhile(), settled + 20);
}

} // namespace

} // namespace thornvale
