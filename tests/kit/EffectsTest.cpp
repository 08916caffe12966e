/*
 * Measures visual effects in frames: how long they last, what they leave behind and how they react
 * to a pause, a stop or `destroy`. Most are built on one shared layer, where an effect's end shows
 * in the child count or the filters.
 */
#include "kit/KitFixture.h"

#include "kit/effects/BlackScreen.h"
#include "kit/effects/BlurFade.h"
#include "kit/effects/CloudsGenerator.h"
#include "kit/effects/Dust.h"
#include "kit/effects/DustGenerator.h"
#include "kit/effects/Effects.h"
#include "kit/effects/FilterFade.h"
#include "kit/effects/FlashScreen.h"

namespace thornvale {

namespace {

class KitEffects : public KitTest {
protected:
    int framesUntilEmpty()
    {
        return framesUntil([this] { return layer.numChildren() == 0; });
    }

    Container& layer = stage.addChild(make<Container>());
};

TEST_F(KitEffects, eachEffectLastsItsFrames)
{
    make<FlashScreen>(layer, 1, 8);
    EXPECT_EQ(framesUntilEmpty(), 9);
    layer.addChild(make<Dust>());
    EXPECT_EQ(framesUntilEmpty(), 15);
    // The particles live for the 35 frames given in the call.
    Effects::particle("FireParticle", 5, layer, 0, 0, 5, 35, 1.3);
    EXPECT_EQ(framesUntilEmpty(), 35);

    const auto flash = make<FilterFade>(layer, 0.8, 0.075);
    // 0.8 falling by 0.075 a frame takes 10.67 steps, so the fade ends in the eleventh frame.
    EXPECT_EQ(framesUntil([&] { return !flash->running(); }), 11);
    EXPECT_TRUE(layer.filters().empty());

    make<BlurFade>(layer, 10, 10, 2, 0, 5);
    step(12);
    // Unlike the fade above, the blur leaves its filter on the layer, resting at the final value
    // of 2.
    EXPECT_EQ(std::get<BlurFilter>(layer.filters().at(0)).blurX, 2);
}

TEST_F(KitEffects, particlesWaitOutAPauseAndComeToRestOnTheGround)
{
    game->pause();
    Effects::particle("GroundParticle", 10, layer, 0, 500, 5, 60, 1, false, false, 1, 560);
    // The pause outlasts the particles' 60 frames of life, so a lifetime that ran on would leave
    // none to check.
    step(80);
    game->resume();
    // After 55 of 60 frames all ten are still there and have had time to settle.
    step(55);
    ASSERT_EQ(layer.numChildren(), 10);
    for (const Ref<Node>& particle : layer.children())
        EXPECT_NEAR(particle->y(), 570, 12);
}

TEST_F(KitEffects, aDustGeneratorLeavesItsPuffsAndNoMore)
{
    const auto generator = make<DustGenerator>(layer, layer, 3, 1, 0);
    generator->start();
    step(14);
    // The three puffs asked for are the whole yield, even after 14 frames.
    EXPECT_EQ(generator->numChildren(), 3);
}

TEST_F(KitEffects, aDelayedFadeToBlackCallsBackAtItsEndAndLeaves)
{
    bool called = false;
    // The test holds the screen weakly, so the screen has to stay alive by itself through delay
    // and fade; the unchecked `lock()` below relies on that.
    const std::weak_ptr black = make<BlackScreen>(1, 35, 130, [&] { called = true; });
    EXPECT_EQ(framesUntil([&] { return black.lock()->onStage(); }), 129);
    EXPECT_EQ(framesUntil([&] { return called; }), 36);
    step(2);
    // An expired pointer proves that nothing holds the screen once it is done.
    EXPECT_TRUE(black.expired());
}

TEST_F(KitEffects, aFadeToBlackIsCalledOffByDestroyOrByTheEndOfTheRun)
{
    int calls = 0;
    const auto shown = make<BlackScreen>(1, 20, 0, [&] { ++calls; });
    // This one is still in its delay when the run stops, while the other is destroyed in the
    // middle of its fade.
    const auto waiting = make<BlackScreen>(1, 20, 50, [&] { ++calls; });
    step(5);
    shown->destroy();
    step(30);
    game->stop();
    // By now 95 frames have passed, more than the 70 of the longer delay and fade, so a surviving
    // fade would have called back.
    step(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(shown->onStage() || waiting->onStage());
}

TEST_F(KitEffects, cloudsKeepComingUntilTheSkyIsToStayEmpty)
{
    CloudsGenerator::setGraphics({"cloudTall"});
    CloudsGenerator::start();
    step();
    EXPECT_EQ(CloudsGenerator::clouds().numChildren(), 4);
    // The gap between clouds is random: the next may come after 89 to 303 frames.
    EXPECT_NEAR(framesUntil([] { return CloudsGenerator::clouds().numChildren() == 5; }), 196, 107);

    CloudsGenerator::start(false);
    // 400 frames give the clouds already in the sky time to leave.
    step(400);
    EXPECT_EQ(CloudsGenerator::clouds().numChildren(), 0);
}

} // namespace

} // namespace thornvale
