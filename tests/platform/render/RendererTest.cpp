/*
 * Draws small scenes and compares single pixels with the expected colours, at scales 1 and 1.8.
 * scene() puts markup on the stage, and at() renders the whole stage into a fresh image and reads
 * one point. The renderer lasts for a whole test, so a pixel read after a change must not come
 * from an earlier drawing.
 */
#include "platform/render/Renderer.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

using namespace thornvale;

namespace {

constexpr std::uint32_t RED = 0xffff0000, BLUE = 0xff0000ff, GREEN = 0xff00ff00;

class RendererTest : public testing::TestWithParam<double> {
protected:
    void SetUp() override
    {
        // testBar is blue in its left 10 units, since the 20 wide square starts at -10; the slice
        // keeps that border unstretched.
        addTestShapes(R"(
            <symbol id="testRed" viewBox="0 0 20 20"><rect width="20" height="20" fill="#ff0000"/></symbol>
            <symbol id="testBlue" data-from="testRed" data-recolor="#ff0000:#0000ff"/>
            <symbol id="testBar" viewBox="0 0 30 20" data-slice="10 0 10 0">
              <rect width="30" height="20" fill="#00ff00"/><use href="#testBlue" x="-10"/>
            </symbol>)");
    }

    Clip& scene(const std::string& content)
    {
        addTestClips("<clip name='TestScene'>" + content + "</clip>");
        return show("TestScene");
    }

    /// The colour at a point of the stage; 0 where nothing is drawn.
    std::uint32_t at(double x, double y)
    {
        // At scale 1.8 the image covers only x below 222 and y below 55, so tested points must
        // stay within that.
        const double scale = GetParam();
        Image image{400, 100, std::vector<std::uint32_t>(std::size_t{400} * 100)};
        _renderer.draw(Stage::instance(), Renderer::targetOf(image));
        return image.pixels[static_cast<int>(y * scale) * image.width + static_cast<int>(x * scale)];
    }

private:
    Renderer _renderer{GetParam()};
};

} // namespace

TEST_P(RendererTest, EdgesStaySharpAtAnyPlaceAndASliceKeepsItsBorder)
{
    // At 1.8 the left edge falls on 18.18 and must snap to pixel 18, where point 10 lands, while
    // 9.9 lands on 17. Plain stretching would widen the bar's blue border from 10 to 50 and turn
    // 61 blue.
    scene("<place symbol='testRed' x='10.1' y='10.2'/><place symbol='testBar' x='50' width='150'/>");
    EXPECT_EQ(at(9.9, 15), 0U);
    EXPECT_EQ(at(10, 15), RED);
    EXPECT_EQ(at(59, 5), BLUE);
    EXPECT_EQ(at(61, 5), GREEN);
    EXPECT_EQ(at(199, 5), GREEN);
}

TEST_P(RendererTest, ATightGlowIsASolidOutlineThatFollowsItsContent)
{
    Clip& clip =
        scene("<group x='10' y='10' glow='#00f 1.7 8'><place symbol='testRed' name='square'/></group>");
    EXPECT_EQ(at(9.9, 20), BLUE);
    EXPECT_EQ(at(7, 20), 0U);
    // The square now starts at 10 + 50 = 60, and its glow must leave the old place.
    clip.child("square").setX(50);
    EXPECT_EQ(at(9.9, 20), 0U);
    EXPECT_EQ(at(59.9, 20), BLUE);
}

TEST_P(RendererTest, MasksAndColoursApplyToWhatIsInside)
{
    Clip& clip = scene("<group><place symbol='testRed'/><box mask='true' width='10' height='40'/></group>");
    EXPECT_EQ(at(5, 5), RED);
    EXPECT_EQ(at(15, 5), 0U);
    clip.setColorTransform(ColorTransform::brightness(-0.25));
    // A quarter less brightness turns 255 into 191, which is 0xbf.
    EXPECT_EQ(at(5, 5), 0xffbf0000);
    clip.setColorTransform({});
    // Each row of five yields one channel: green is taken from red, and alpha is kept.
    clip.setFilters({ColorMatrixFilter{{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}}});
    EXPECT_EQ(at(5, 5), GREEN);
}

TEST_P(RendererTest, TurnedAndTranslucentThingsBlendWithWhatIsBelow)
{
    scene("<place symbol='testBlue' scale='3'/>"
          "<place symbol='testRed' x='30' y='-10' rotation='45'/>"
          "<place symbol='testRed' x='50' y='30' scaleX='-1' alpha='0.5'/>");
    EXPECT_EQ(at(30, 5), RED);
    // The turned square spans 15.9 to 44.1 across and reaches down to 18.3, but this point lies
    // beyond its lower left side.
    EXPECT_EQ(at(20, 14), BLUE) << "in the turned square's bounding box only";
    const std::uint32_t mixed = at(40, 40);
    EXPECT_EQ(mixed >> 24, 0xffU);
    EXPECT_NEAR(mixed >> 16 & 0xff, 128, 2);
    EXPECT_NEAR(mixed & 0xff, 128, 2);
}

TEST_P(RendererTest, AThingShrunkToNothingDoesNotSpoilTheFrame)
{
    Clip& clip =
        scene("<place symbol='testBlue' name='speck' x='50' rotation='30'/><place symbol='testRed'/>");
    // A scale of 0 leaves a matrix without an inverse. The red square is placed after the speck,
    // so a drawing state spoilt by the speck would show there.
    for (const double scale : {0.0, 1e-17, 1e-6, 1e-3}) {
        clip.child("speck").setScale(scale, 1);
        EXPECT_EQ(at(5, 5), RED) << scale;
        clip.child("speck").setScale(scale);
        EXPECT_EQ(at(5, 5), RED) << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, RendererTest, testing::Values(1.0, 1.8));
