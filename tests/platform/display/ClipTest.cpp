/*
 * Checks how clips play their timelines, place children and report bounds, using small symbols
 * defined in markup before each test. Cued records what it saw in init and which frames were cued,
 * so tests can check the order afterwards. A shown clip begins at frame 1, so step(2) leads to
 * frame 3.
 */
#include "platform/host/Runtime.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

using namespace thornvale;
using testing::ElementsAre;

namespace {

class Cued : public Clip {
public:
    static void describe(Parameters<Cued>& parameters) { parameters.add("power", &Cued::power); }
    void init()
    {
        // The -1 tells a clip that has no parent yet from one placed at 0.
        seenAtInit = {parent() ? x() : -1, static_cast<double>(power), static_cast<double>(numChildren())};
    }

    int power = 0;
    std::vector<double> seenAtInit;
    std::vector<int> cues;

protected:
    void _cue(int frame) override { cues.push_back(frame); }
};

class ClipTest : public testing::Test {
protected:
    void SetUp() override
    {
        Library::define({behaviour<Cued>()});
        addTestClips(R"(
            <clip name="Square"><box x="-10" y="-10" width="20" height="20"/></clip>
            <clip name="Cued" frames="10">
              <label frame="3" name="middle"/> <stop frame="8"/>
              <place symbol="Square" name="always"><key frame="1" x="0"/><key frame="5" x="40"/></place>
              <place symbol="Square" name="brief" from="3" to="4"/>
              <group><place symbol="Square" name="inner" from="2"/></group>
            </clip>
            <clip name="Holder"><place symbol="Cued" name="cued" x="7" power="3"/></clip>)");
    }
};

} // namespace

TEST_F(ClipTest, PlaysToItsStopAndAJumpRunsOnlyTheCueJumpedTo)
{
    Cued& clip = show<Cued>("Cued");
    Runtime::step(3);
    EXPECT_EQ(clip.currentLabel(), "middle");
    EXPECT_EQ(clip.currentFrameLabel(), "");
    // Frames 5 and 6 are passed over without their cues. The clip halts at 8 although five steps
    // are asked for; play then takes it through 9 and 10 and round to 1.
    clip.playFrom(7);
    Runtime::step(5);
    EXPECT_EQ(clip.currentFrame(), 8);
    clip.play();
    Runtime::step(3);
    clip.stopAt("middle");
    Runtime::step();
    EXPECT_THAT(clip.cues, ElementsAre(1, 2, 3, 4, 7, 8, 9, 10, 1, 3));
}

TEST_F(ClipTest, APlacedChildKeepsItsIdentityAndDepthWithinItsSpan)
{
    Clip& clip = show("Cued");
    const Node& added = clip.addChild(make<Container>());
    EXPECT_EQ(clip.find("inner"), nullptr);
    Runtime::step(2);
    // The reference keeps the old child alive after the timeline drops it, so its address cannot
    // be reused by the new one made on returning to frame 3.
    const Ref<Node> brief = ref(&clip.child("brief"));
    EXPECT_EQ(clip.indexOf(*brief), 1);
    EXPECT_NE(clip.find("inner"), nullptr);
    Runtime::step();
    EXPECT_EQ(clip.find("brief"), brief.get());
    Runtime::step();
    EXPECT_FALSE(brief->onStage());
    clip.stopAt(3);
    EXPECT_NE(&clip.child("brief"), brief.get());
    EXPECT_EQ(clip.indexOf(added), clip.numChildren() - 1);
}

TEST_F(ClipTest, TheTimelineLeavesAloneWhatCodeHasMovedOrRemoved)
{
    Clip& clip = show("Cued");
    Runtime::step(2);
    EXPECT_EQ(clip.child("always").x(), 20);
    // Only y is set, yet the timeline lets go of x as well; at frame 4 it would have been 30.
    clip.child("always").setY(1);
    clip.child("brief").remove();
    Runtime::step();
    EXPECT_EQ(clip.child("always").x(), 20);
    EXPECT_EQ(clip.find("brief"), nullptr);
}

TEST_F(ClipTest, APlacedChildHasParentAndPlaceBeforeInitAndParametersAfter)
{
    const Cued& cued = create("Holder")->child<Cued>("cued");
    // x is already 7 and the two children of frame 1 exist, but power is still 0.
    EXPECT_THAT(cued.seenAtInit, ElementsAre(7, 0, 2));
    EXPECT_EQ(cued.power, 3);
}

TEST_F(ClipTest, BoundsFollowEveryChangeBelowHiddenChildrenIncluded)
{
    Clip& holder = show("Holder");
    Node& square = holder.child<Clip>("cued").child("always");
    EXPECT_EQ(holder.width(), 20);
    square.setVisible(false);
    square.setWidth(60);
    EXPECT_EQ(square.scaleX(), 3);
    EXPECT_EQ(holder.width(), 60);
    // 450 comes back as 450 - 360 = 90, which turns the 60 by 20 bar upright.
    square.setRotation(450);
    EXPECT_EQ(square.rotation(), 90);
    EXPECT_NEAR(holder.height(), 60, 1e-9);

    Clip& other = show("Square");
    other.setPosition(30, 30);
    // The bar is centred at (7, 0) and its box reaches 28.3 each way, so it overlaps the square
    // that begins at (20, 20), though the shapes do not touch.
    square.setRotation(-45);
    EXPECT_TRUE(square.overlaps(other));
    EXPECT_FALSE(square.covers({30, 23})) << "in the bounding box, but off the turned shape";
    EXPECT_TRUE(square.covers({25, -18}));
}
