/*
 * Checks how moves start, refuse each other, end and survive pauses, using a puppet whose clips
 * have known lengths. A clip starts on frame 1, so one of n frames reaches its end after n - 1
 * steps; most of the expected counts follow from that.
 */
#include "kit/KitFixture.h"

#include "kit/animations/AnimationPlay.h"
#include "kit/animations/AnimationStop.h"
#include "kit/animations/ComplexAnimation.h"

namespace thornvale {

namespace {

class Puppet : public ComplexAnimation {
public:
    void init()
    {
        ComplexAnimation::init();
        // "jump" and "fall" share one clip, so a test can tell whether a rule goes by the clip or
        // by the label.
        MOVES = {{"run", "TestRun"}, {"jump", "TestJump"}, {"fall", "TestJump"}, {"hit", "TestHit"}};
        // "run" is refused while "hit" is the current move.
        FORBID["run"] = {"hit"};
    }

    using ComplexAnimation::_animations;
    using ComplexAnimation::_play;
};

class KitAnimations : public KitTest {
protected:
    void SetUp() override
    {
        addTestClips(
            R"(<clip name="TestRun" frames="4"/> <clip name="TestJump" frames="8"/> <clip name="TestHit" frames="5"/>)");
        stage.addChild(puppet);
    }

    Ref<Puppet> puppet = make<Puppet>();
    int ends = 0;
    Callback countEnd = [this] { ++ends; };
};

TEST_F(KitAnimations, aRunningClipIsNotRestartedUnderAnyLabelUnlessAsked)
{
    ASSERT_TRUE(puppet->_play("jump"));
    step(3);
    EXPECT_FALSE(puppet->_play("fall"));
    // "swim" has no entry in `MOVES` and is refused without disturbing the running move.
    EXPECT_FALSE(puppet->_play("swim"));
    EXPECT_TRUE(puppet->moveIs("jump"));
    // Three steps from frame 1 give frame 4, so the refused requests did not restart the clip.
    EXPECT_EQ(puppet->currentMove().currentFrame(), 4);

    // The last argument, false here, lets the request restart a clip that is already running.
    EXPECT_TRUE(puppet->_play("fall", false, {}, true, false, false));
    EXPECT_EQ(puppet->currentMove().currentFrame(), 1);
    EXPECT_EQ(puppet->_animations->numChildren(), 1);
}

TEST_F(KitAnimations, aBlockingMoveRefusesEverythingUntilItsLastFrame)
{
    puppet->_play("hit", true, {}, true, true);
    // The request is repeated every frame with its own checks switched off, and still has to wait
    // the four steps to frame 5.
    EXPECT_EQ(framesUntil([&] { return puppet->_play("jump", false, {}, false, false, false); }), 4);
}

TEST_F(KitAnimations, aFinishedProtectedMoveYieldsOnlyToARequestWithoutEndCheck)
{
    puppet->_play("hit", true);
    EXPECT_FALSE(puppet->_play("run"));
    // Ten steps take the five-frame clip well past its end.
    step(10);
    EXPECT_FALSE(puppet->_play("run", true));
    EXPECT_TRUE(puppet->_play("run"));

    puppet->_play("hit", true);
    // With the fourth argument false the request succeeds at once, although "hit" has just begun.
    EXPECT_TRUE(puppet->_play("run", true, {}, false));
}

TEST_F(KitAnimations, aMoveCallsBackOnceAcrossPausesAndNeverWhenCutShort)
{
    const auto completions = make<EventCounter>(*puppet->_animations, AnimationEvent::COMPLETE);
    puppet->_play("jump", true, countEnd);
    step(2);
    puppet->_play("hit", true, countEnd);
    for (int frame = 0; frame < 12; ++frame) {
        // `ends` is compared with a bool: 0 up to the fourth unpaused step, then 1. The paused
        // steps add nothing, and a call from the interrupted "jump" would make it 2.
        EXPECT_EQ(ends, frame >= 4);
        game->pause();
        step(3);
        game->resume();
        step();
    }
    EXPECT_EQ(completions->count, 2);
}

TEST_F(KitAnimations, aLoopingMoveCanStillBeGivenAnEndAfterAPause)
{
    puppet->_play("run");
    step(5);
    game->pause();
    game->resume();
    puppet->animationMax()->setFunction(countEnd);
    // Twenty steps are several passes of the four-frame clip, yet the callback runs once.
    step(20);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(puppet->moveEnded());
}

TEST_F(KitAnimations, clipsAddedDuringAPauseWaitForTheResume)
{
    game->pause();
    const auto playing = makeAs<AnimationPlay>("TestHit");
    const auto waiting = makeAs<AnimationStop>("TestHit");
    const auto completions = make<EventCounter>(*playing, AnimationEvent::COMPLETE);
    playing->setRemoveWhenEnd(true);
    stage.addChild(playing);
    stage.addChild(waiting);
    step(10);
    game->resume();
    // The ten steps during the pause do not count, so the five-frame clip still needs its full
    // four.
    EXPECT_EQ(framesUntil([&] { return !playing->onStage(); }), 4);
    step(5);
    EXPECT_EQ(completions->count, 1);
    EXPECT_TRUE(waiting->onFirstFrame());
}

} // namespace

} // namespace thornvale
