/*
 * Loads small clip, shape and rig descriptions and checks the clips built from them, or the faults
 * reported for them. Fixture helpers add the markup to the Library, and create() then builds a
 * clip by name. A name can be taken only once, so the clips of the fault cases are numbered.
 */
#include "platform/core/FatalError.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>

using namespace thornvale;
using testing::HasSubstr;

namespace {

class Lever : public Clip {
public:
    static void describe(Parameters<Lever>& parameters) { parameters.add("pulled", &Lever::pulled); }
    bool pulled = false;
};

} // namespace

TEST(Library, ReportsEachFaultWithItsFileAndLine)
{
    // The line breaks put each fault on a known line. F7 and the rig of F10 are loops, for which
    // only the wording is expected.
    constexpr std::pair<const char*, const char*> CASES[] = {
        {"<clip name='F1'>\n<place symbol='Nothing'/></clip>", "test.xml:2: unknown symbol \"Nothing\""},
        {"<clip name='F2'/>\n\n<clip name='F2'/>", "test.xml:3: the name \"F2\" is taken"},
        {"<clip name='F3'>\n<place symbol='Lever' frame='up'/></clip>",
         "test.xml:2: \"Lever\" has no frame \"up\""},
        {"<clip name='F4'>\n<place symbol='Lever' pushed='true'/></clip>",
         "test.xml:2: unknown parameter \"pushed\""},
        {"<clip name='F5'>\n<place symbol='Lever' pulled='7'/></clip>", "test.xml:2: \"7\" is no value"},
        {"\n<clip name='F6' class='Nobody'/>", "test.xml:2: unknown class"},
        {"<clip name='F7'><place symbol='F7'/></clip>", "contains itself"},
        {"<clip name='F8'>\n<box width='{2*w}' height='1'/></clip>",
         "test.xml:2: \"w\" is not a known number"},
        {"<clip name='F9' frames='2'>\n<label frame='3' name='x'/></clip>",
         "test.xml:2: the clip has 2 frames"},
        {"<rig name='r'><part name='a' parent='a'/></rig><clip name='F10'><puppet rig='r'/></clip>",
         "hangs from itself"},
        {"<clip name='F11'>\n\n<place</clip>", "test.xml:3: "},
    };
    // Lever has to be known before the cases place it, or F3 to F5 would fail over the symbol
    // instead of the frame or parameter.
    Library::define({behaviour<Lever>()});
    addTestClips("<clip name='Lever'/>");
    for (const auto& [clips, message] : CASES) {
        std::string faults;
        Library::onFault([&faults](const std::string& fault) { faults += fault + "\n"; });
        addTestClips(clips);
        Library::check();
        EXPECT_THAT(faults, HasSubstr(message));
    }
    EXPECT_THROW(create("Lever")->child("handle"), FatalError);
}

TEST(Library, TemplatesRepeatAndResize)
{
    addTestShapes("<symbol id='testPlank' viewBox='-4 -30 60 30' data-slice='10 5 10 5' data-tile='x'/>");
    addTestClips(R"(
        <clip name="TestShelf" params="w=100">
          <place symbol="testPlank" name="plank" width="{w + 8}" height="80"/>
          <box name="jar{i}" repeat="{w / 50}" stepX="50" arc="20" width="1" height="1"/>
        </clip>
        <clip name="TestRoom"><place symbol="TestShelf" w="160"/></clip>)");

    // With w=160 the plank is 168 wide at scale 1, keeping the viewBox's left edge -4 and bottom
    // 0. 160 / 50 gives copies up to jar2, at 2 * 50 = 100; the default 100 / 50 = 2 ends at jar1.
    const Clip& shelf = create("TestRoom")->childAt<Clip>(0);
    EXPECT_EQ(shelf.className(), "TestShelf");
    const Rect plank = shelf.child("plank").bounds();
    EXPECT_EQ(shelf.child("plank").scaleX(), 1);
    EXPECT_THAT((std::array{plank.x, plank.width, plank.bottom()}), testing::ElementsAre(-4, 168, 0));
    EXPECT_EQ(shelf.child("jar1").y(), -20);
    EXPECT_EQ(shelf.child("jar2").x(), 100);
    EXPECT_EQ(create("TestShelf")->find("jar2"), nullptr);
}

TEST(Library, APuppetsPartsFollowTheirJointsBetweenPoses)
{
    addTestClips(R"(
        <clip name="TestPart"><frame label="plain"/><frame label="fancy"/></clip>
        <rig name="testArm">
          <part name="hand" symbol="TestPart" parent="shoulder" x="10"/>
          <limb name="sleeve" symbol="TestPart" from="shoulder" to="hand" length="5"/>
          <part name="shoulder" y="-50"/>
          <pose name="down" shoulder="180" hand="0 20"/>
        </rig>
        <clip name="TestWave" frames="3">
          <puppet rig="testArm" skin="fancy"><key frame="1"/><key frame="3" pose="down"/></puppet>
        </clip>)");

    const Ref<Clip> wave = create("TestWave");
    // Frame 2 is midway between the poses: the shoulder has turned 90 of 180 degrees, and half of
    // the pose's 20 is added to the hand's own 10. The hand thus hangs 20 below the shoulder, at
    // -50 + 20 = -30, and the sleeve of length 5 stretches to 20 / 5 = 4.
    wave->stopAt(2);
    const Clip& hand = wave->child<Clip>("hand");
    EXPECT_NEAR(hand.x(), 0, 1e-9);
    EXPECT_NEAR(hand.y(), -30, 1e-9);
    EXPECT_NEAR(wave->child("sleeve").scaleX(), 4, 1e-9);
    EXPECT_EQ(hand.currentLabel(), "fancy");
}
