/*
 * Drives the game through its Android shell by touch and checks what a phone player meets: the
 * title, the touch buttons, a whole zone, and the loss and return of focus. The tests send touches
 * or focus changes to Input, advance the harness by frames, and read the outcome from the state
 * text or from the display tree. The last test walks through the other screens and looks for
 * controls that lie beneath the touch buttons.
 */
#include "kit/interfaces/buttons/ButtonCore.h"
#include "module/interfaces/Screens.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/host/Input.h"
#include "platform/store/Value.h"
#include "playtest/Harness.h"
#include "playtest/autopilot/Autopilot.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

/// The real game, loaded by the real shell.
class PhoneEdition : public testing::Test {
protected:
    // Parses the state text anew on each call, so two reads with a step between them show two
    // different moments.
    Value state() const { return *Value::parse(game.state()); }
    double hero(std::string_view coordinate) const { return state()["hero"][coordinate].asNumber(); }

    Point at(std::string_view button) const { return {layer.child(button).x(), layer.child(button).y()}; }

    void startZone()
    {
        game.start(Harness::Mode::zone, 1);
        game.step(45);
    }

    // Members are built in this order: the harness first, then the stage, then the layer that is
    // looked up on that stage. Moving the layer above the stage would use a reference that is not
    // yet bound.
    Harness game{{.shell = Host::Kind::android, .byTouch = true}};
    Stage& stage = Stage::instance();
    Clip& layer = stage.child<Clip>("root16");
};

TEST_F(PhoneEdition, TheGameStartsMaskedBeneathTheShellAndWithoutTouchButtons)
{
    const Node& root = stage.childAt<Container>(0).childAt(0);

    EXPECT_EQ(root.className(), "Main");
    EXPECT_EQ(root.mask().get(), &layer.child("mc"));
    EXPECT_TRUE(game.shows("title"));
    EXPECT_FALSE(layer.find("upButton"));
}

TEST_F(PhoneEdition, TwoThumbsMakeTheHeroRunForwardsAndJumpAtOnce)
{
    startZone();
    const Point start{hero("x"), hero("y")};

    // The two touches carry different ids, so they are two fingers and neither replaces the other.
    // Eight frames with both down must show the run and the jump together; y grows downwards, so a
    // jump makes it smaller.
    Input::touchDown(1, at("rightButton"));
    Input::touchDown(2, at("upButton"));
    game.step(8);
    EXPECT_GT(hero("x"), start.x + 20);
    EXPECT_LT(hero("y"), start.y - 40);

    Input::touchUp(1, at("rightButton"));
    Input::touchUp(2, at("upButton"));
    game.step(25);
    // The position is taken after 25 frames, when the jump should be over. From then on x may stay
    // or fall back but not grow, which shows that the right button was let go.
    const double landed = hero("x");
    game.step(5);
    EXPECT_LE(hero("x"), landed);
}

TEST_F(PhoneEdition, AZoneIsWonByTouchAloneAndItsResultHidesTheButtons)
{
    startZone();
    autopilot(game, 9000);

    // The result panel also follows a lost zone, so the next check on the hero is what makes this
    // a win.
    ASSERT_TRUE(game.stepUntil([this] { return game.shows("gameResult"); }, 600)) << game.state();
    EXPECT_FALSE(state()["hero"]["dead"].asBool());
    game.step(45);
    EXPECT_FALSE(layer.find("upButton"));
}

TEST_F(PhoneEdition, ComingBackFromAHaltRestoresTheVolumeAndLeavesTheRunPaused)
{
    startZone();
    Input::setFocus(false);
    game.step(10);
    EXPECT_EQ(state()["frameRate"].asInt(-1), 0);
    EXPECT_EQ(state()["volume"].asNumber(-1), 0);

    Input::setFocus(true);
    // Frame rate and volume return with the focus, but the run stays paused.
    game.step(10);
    EXPECT_EQ(state()["frameRate"].asInt(), 30);
    EXPECT_EQ(state()["volume"].asNumber(), 1.5);
    EXPECT_TRUE(state()["paused"].asBool());
}

/// The controls that a screen, or anything in it, has under `area`.
void findControls(const Node& node, const Rect& area, std::vector<std::string>& found)
{
    // Areas that merely touch share no width or height and do not count. A button that overlaps is
    // recorded and not searched further, while one that does not overlap is searched like any
    // other container.
    const Rect common = node.stageBounds().intersected(area);
    if (dynamic_cast<const ButtonCore*>(&node) && common.width > 0 && common.height > 0)
        found.push_back(node.className() + " " + node.name());
    else if (const Container* container = node.asContainer())
        for (const Ref<Node>& child : container->children())
            findControls(*child, area, found);
}

TEST_F(PhoneEdition, TheTouchButtonsCoverNoControlOfAnyScreen)
{
    startZone();
    const Ref<Container> table = make<Container>();
    for (const auto& [name, screen] : Screens::all()) {
        // The title always comes after a clean-up of the stage, and hides the shell's layer.
        if (name == "titleButtons")
            continue;

        // A pop-up is drawn around its origin and shown in the middle; the others are drawn where they show.
        const Rect drawn = screen.localBounds();
        // The middle of the drawing tells the two kinds apart. Bounds from -100 to 100 have their
        // middle at 0, below an eighth of the stage width, so the screen is a pop-up; one that
        // fills the stage has its middle at half the width.
        const bool popUp = drawn.x + drawn.width / 2 < Stage::WIDTH / 8.0;
        table->addChild(screen);
        screen.setScale(1);
        screen.setPosition(popUp ? Stage::WIDTH / 2 : 0, popUp ? Stage::HEIGHT / 2 : 0);

        // The list starts empty for each screen, so a failure names the controls of that screen
        // alone.
        std::vector<std::string> covered;
        for (const char* button :
             {"upButton", "downButton", "rightButton", "leftButton", "zButton", "xButton"})
            findControls(screen, layer.child(button).stageBounds(), covered);
        EXPECT_EQ(covered, std::vector<std::string>()) << name;
    }
}

} // namespace
} // namespace thornvale
