/*
 * Checks the speed and distance that ScrollingManager reports, and what depends on them: chunks
 * leaving the stage and townsfolk arriving. Tests set up a run through the fixture, step frames
 * and compare the figures. ScrollingManager is used through static calls, so a test that starts a
 * second run also shows what the first one leaves behind.
 */
#include "support/LevelFixture.h"

#include "module/events/SequenceEvent.h"
#include "module/interfaces/buttons/ButtonFastMode.h"

namespace thornvale {

namespace {

using Mode = Harness::Mode;

class Scrolling : public LevelFixture {
protected:
    // Starts a run as the game does, then stops the SequenceManager and takes away the chunks
    // already laid, so thousands of frames can pass without the hero meeting one.
    void startBare(Mode mode, int number = 0)
    {
        play.start(mode, number);
        SequenceManager::stop();
        game().sequences().removeChildren();
    }
};

TEST_F(Scrolling, EachModeHasItsStartItsGrowthAndItsCeiling)
{
    struct Case {
        Mode mode;
        int number;
        bool fast;
        double start, after1000, ceiling;
    };
    const Case cases[] = {
        {Mode::zone, 0, true, 5, 5, 5},         {Mode::zone, 3, false, 5.6, 6.4, 10.5},
        {Mode::zone, 10, true, 9.5, 10.46, 14}, {Mode::survival, 0, false, 8, 9, 9},
        {Mode::challenge, 9, true, 10, 10, 10}, {Mode::challenge, 16, false, 7.5, 8.5, 12.5},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.number);
        ButtonFastMode::setEnabled(run.fast);
        startBare(run.mode, run.number);
        EXPECT_DOUBLE_EQ(ScrollingManager::speed(), run.start);
        play.step(1000);
        EXPECT_NEAR(ScrollingManager::speed(), run.after1000, 1e-6);
        const bool fixed = run.mode == Mode::challenge && run.number < 13;
        // Speed grows evenly, so 1000 frames cover 1000 times the mean of both speeds, and 48 of
        // that make one unit of distance. Zone 3 gives 500 * (5.6 + 6.4) / 48 = 125. Challenges
        // below 13 are expected to count no distance.
        EXPECT_NEAR(ScrollingManager::distance(), fixed ? 0 : 500 * (run.start + run.after1000) / 48, 1);
        // That makes 6200 frames in all. Zone 3 gains 0.8 per 1000, so it would reach 5.6 + 4.96 =
        // 10.56 and is cut to 10.5.
        play.step(5200);
        EXPECT_DOUBLE_EQ(ScrollingManager::speed(), run.ceiling);
    }
}

TEST_F(Scrolling, ABoostWearsOffIsCappedAndWaitsOutAPause)
{
    startEmpty(1, 9);
    // A boost of 6 on a speed of 9 gives 15 and loses 1 a frame, so two steps leave 13.
    ScrollingManager::startBoost(6, 1);
    play.step(2);
    takeABreak();
    for (const int speed : {13, 12, 11, 10, 9, 9}) {
        EXPECT_EQ(ScrollingManager::speed(), speed);
        play.step();
    }
    // Boosts add up, but 9 + 16 + 10 = 35 is held at 30.
    ScrollingManager::startBoost(16, 1);
    ScrollingManager::startBoost(10, 1);
    EXPECT_EQ(ScrollingManager::speed(), 30);
}

TEST_F(Scrolling, AfterADiveTheSpeedClimbsToTheCeilingAndTheNextRunForgetsIt)
{
    ButtonFastMode::setEnabled(true);
    startBare(Mode::survival);
    ScrollingManager::update();
    play.step(10);
    takeABreak();
    EXPECT_NEAR(ScrollingManager::speed(), 3.3, 0.02);
    play.step(30);
    EXPECT_EQ(ScrollingManager::speed(), 9.5);

    // Begins the same climb again and then starts another run, which must show the plain 5 of zone
    // 0.
    ScrollingManager::update();
    startBare(Mode::zone, 0);
    takeABreak();
    play.step(10);
    EXPECT_EQ(ScrollingManager::speed(), 5);
}

TEST_F(Scrolling, TheWorldRunsOutIn35FramesAndNeverBackwards)
{
    startEmpty(1, 7.3);
    game().stop();
    EXPECT_NEAR(framesUntil([] { return ScrollingManager::speed() <= 0; }), 35, 1);
    EXPECT_EQ(ScrollingManager::speed(), 0);
}

TEST_F(Scrolling, AChunkAnnouncesItsEndOnceAndGoesPastTheLeftEdge)
{
    startEmpty(1, 10);
    const auto completions = make<EventCounter>(Global::stage(), SequenceEvent::SEQUENCE_COMPLETE);
    const auto chunk = lay("");
    takeABreak();
    play.stepUntil([&] { return completions->count > 0; }, 500);
    // The chunk moves 10 a frame and the limit itself does not count as passed: after -1200 comes
    // -1210, and below, after -2180 comes -2190.
    EXPECT_EQ(chunk->x(), 800 - 2000 - 10);
    takeABreak();
    play.stepUntil([&] { return !chunk->onStage(); }, 500);
    EXPECT_EQ(chunk->x(), -2000 - 180 - 10);
    EXPECT_EQ(completions->count, 1);
}

TEST_F(Scrolling, TownsfolkComeOnlyInTownAndNeverTwiceInARow)
{
    startEmpty(1);
    EXPECT_EQ(game().npc().numChildren(), 0);

    startEmpty(2, 0);
    play.step(3000);
    const auto& folk = game().npc().children();
    // Without enough townsfolk the loop below would have no neighbours to compare and would pass
    // for nothing.
    EXPECT_GE(folk.size(), 10u);
    for (std::size_t i = 1; i < folk.size(); ++i)
        EXPECT_NE(folk[i]->className(), folk[i - 1]->className());
}

} // namespace

} // namespace thornvale
