/*
 * Steps the runtime frame by frame and checks the exact values that tweens give to a node: easing,
 * delay, pause, repeats, overwriting, retargeting and ownership. The fixture supplies one node, a
 * counting callback and a shorthand for linear tweens, whose values are easy to work out by hand.
 */
#include "platform/tween/Tween.h"
#include "platform/display/Container.h"
#include "platform/host/Runtime.h"

#include <gtest/gtest.h>

using namespace thornvale;

namespace {

class TweenTest : public testing::Test {
protected:
    Tween& linear(double length) { return tween(*node, frames(length)).ease(Ease::linear); }

    Ref<Node> node = make<Container>();
    int calls = 0;
    Callback count = [this] { ++calls; };
};

} // namespace

TEST(Ease, EachHasItsShape)
{
    // For instance, quadOut at 0.5 is 1 - 0.5 * 0.5 = 0.75, and quintIn is 0.5 to the fifth power,
    // 0.03125.
    constexpr std::tuple<const char*, double, double> CASES[] = {
        {"linear", 0.3, 0.3},         {"quadOut", 0.5, 0.75},     {"quadInOut", 0.25, 0.125},
        {"quintIn", 0.5, 0.03125},    {"backOut", 0.5, 1.087698}, {"elasticOut", 0.15, 1.353553},
        {"bounceOut", 0.5, 0.765625}, {"elasticInOut", 1, 1},
    };
    for (const auto& [name, time, expected] : CASES)
        EXPECT_NEAR(eased(parseEase(name).value(), time), expected, 1e-5) << name;
}

TEST_F(TweenTest, EndsOnItsFrameByFramesOrByTheClock)
{
    delayedCall(frames(3), count);
    // A tenth of a second is three frames here, so both calls come on the same step. With no ease
    // given, two thirds of the way yields 9 * (1 - 1/9) = 8.
    tween(*node, seconds(0.1)).to(Prop::x, 9).onComplete(count);
    Runtime::step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(node->x(), 8, 1e-9);
    Runtime::step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node->x(), 9);
}

TEST_F(TweenTest, AFromTweenHoldsItsStartThroughTheDelayAndAPause)
{
    node->setX(100);
    const Ref<Tween> arrival = linear(4).from(Prop::x, 20).delay(2);
    Runtime::step(2);
    EXPECT_EQ(node->x(), 20);
    Runtime::step();
    arrival->pause();
    Runtime::step(10);
    arrival->resume();
    // The step before the pause led from 20 to 40. The ten paused steps add nothing, so this one
    // reaches 60.
    Runtime::step();
    EXPECT_EQ(node->x(), 60);
}

TEST_F(TweenTest, RepeatsBackAndForth)
{
    // Two frames out and two back make one repeat, and the completion is called once, at the very
    // end.
    linear(2).to(Prop::y, 10).repeat(1, true).onComplete(count);
    for (const double expected : {5, 10, 5, 0, 0}) {
        Runtime::step();
        EXPECT_EQ(node->y(), expected);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OverwritesAtOnceOrWhenItBegins)
{
    linear(10).to(Prop::x, 10).onComplete(count);
    linear(1).to(Prop::y, 1).delay(4).overwrite(Tween::Overwrite::onStart);
    const Ref<Tween> later = linear(20).to(Prop::rotation, 20);
    Runtime::step(12);
    // The y tween began after four frames and stopped the x tween there, but spared the rotation
    // tween, which was created after it.
    EXPECT_EQ(node->x(), 4);
    EXPECT_TRUE(later->active());

    linear(1).to(Prop::y, 2).delay(4).overwrite(Tween::Overwrite::atOnce);
    Runtime::step();
    // This time the delay does not matter: the rotation stops where it stood after 12 frames.
    // Overwritten tweens do not report completion.
    EXPECT_EQ(node->rotation(), 12);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, RetargetsFromWhereItStandsEvenAfterItsEnd)
{
    const Ref<Tween> swell = linear(4).to(Prop::scale, 3);
    Runtime::step(2);
    swell->retarget(Prop::scale, 0, frames(2));
    Runtime::step();
    // Two of four frames led from 1 to 2, and half of the new way to 0 leads to 1.
    EXPECT_EQ(node->scaleY(), 1);
    Runtime::step(5);
    swell->retarget(Prop::scale, 4, frames(2));
    Runtime::step();
    EXPECT_EQ(node->scaleX(), 2);
}

TEST_F(TweenTest, HoldsItsTargetOnlyUntilItEnds)
{
    const Ref<Tween> kept = linear(3).to(Prop::alpha, 0).onComplete(count);
    // Emptying the fixture's reference leaves the tween as the node's only owner. The tween itself
    // is still held by `kept`, so the node must be released by the end of the motion.
    const std::weak_ptr<Node> target = std::exchange(node, nullptr);
    Runtime::step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(target.expired());
}
