/*
 * Checks screens, text fields, tooltips, the preloader and key rebinding by stepping frames and
 * reading the display. Durations are given in seconds and run at 30 frames a second, which
 * explains most of the counts. `hides` counts the reports of the shared screen, and `field` is
 * reused by the typing and counting tests.
 */
#include "kit/KitFixture.h"

#include "kit/interfaces/KeyInfo.h"
#include "kit/interfaces/KeyInputComp.h"
#include "kit/interfaces/Preloader.h"
#include "kit/interfaces/Screen.h"
#include "kit/interfaces/TextFieldComp.h"
#include "kit/interfaces/TextFieldMax.h"
#include "kit/interfaces/Tooltip.h"
#include "kit/utils/Service.h"

namespace thornvale {

namespace {

class KitInterfaces : public KitTest {
protected:
    Ref<Screen> screen = make<Screen>();
    Ref<EventCounter> hides = make<EventCounter>(*screen, InterfaceEvent::SCREEN_HIDE);
    Ref<TextFieldMax> field =
        make<TextFieldMax>(Global::main(), 400, 100, TextFormat{.size = 20, .align = Align::center});
};

TEST_F(KitInterfaces, aScreenTakesItsBackdropAlongAndReportsEveryHide)
{
    const auto inner = make<Screen>();
    screen->show(stage, 0, 0, true);
    inner->show(*screen);
    // The stage holds one child from the start; the backdrop and the screen make three. The inner
    // screen sits inside the outer one and does not count here.
    EXPECT_EQ(stage.numChildren(), 3);
    screen->hide();
    // Hiding a hidden screen is harmless but is reported again, hence the two events below.
    screen->hide();
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_EQ(hides->count, 2);
    // The inner screen was not hidden itself; it lost its visibility with its parent.
    EXPECT_FALSE(inner->isVisible());
}

TEST_F(KitInterfaces, aFadeInHoldsThroughItsDelayAndAFadeOutEndsAnArrival)
{
    screen->show();
    screen->fadeIn(0.3, 0.8);
    // A delay of 0.8 seconds is 24 frames, so the first trace shows in the 25th. The 0.3 seconds
    // of fading are 9 frames, of which 8 remain.
    EXPECT_EQ(framesUntil([&] { return screen->alpha() > 0; }), 25);
    EXPECT_EQ(framesUntil([&] { return screen->alpha() == 1; }), 8);

    screen->slide(0, -550, 0, 0, 3);
    screen->fadeOut(0.2);
    EXPECT_EQ(framesUntil([&] { return !screen->isVisible(); }), 6);
    step(100);
    // The fade-out ended the slide as well: had it gone on for these hundred frames, the screen
    // would have come down to its place.
    EXPECT_LT(screen->y(), -400);
}

TEST_F(KitInterfaces, aSlideWaitsWithItsBackdropThenArrivesAndLeaves)
{
    screen->show(stage, 100, 75, true);
    screen->slide(-100, 75, 0.5, 3);
    // Child 0 was there before, so the backdrop is child 1, beneath the screen.
    const Node& backdrop = stage.childAt(1);
    EXPECT_NEAR(framesUntil([&] { return backdrop.visible(); }), 15, 1);
    step(30);
    EXPECT_EQ(screen->x(), 100);
    // 45 frames have already been counted. The total of 3.8 seconds, or 114 frames, holds the
    // delay of 0.5, the stay of 3 and the moves.
    EXPECT_NEAR(45 + framesUntil([&] { return hides->count == 1; }), 3.8 * 30, 2);
    EXPECT_EQ(screen->x(), -100);
}

TEST_F(KitInterfaces, typingKeepsWholeLettersCentredAndPausesWithTheGame)
{
    const auto written = make<EventCounter>(*field, InterfaceEvent::TEXT_WRITTEN);
    // The curly apostrophe takes three bytes in UTF-8, so typing by bytes would show a broken
    // letter on the way.
    field->write(0, "enemy’s");
    step(3);
    game->pause();
    step(5);
    // Three frames wrote six of the seven letters, and the five paused frames added none.
    EXPECT_EQ(field->text(), "enemy’");
    // The field's width changes with its text, but its centre stays at the given x.
    EXPECT_DOUBLE_EQ(field->x() + field->width() / 2, 400);
    game->resume();
    step(5);
    EXPECT_EQ(field->text(), "enemy’s");
    EXPECT_EQ(written->count, 1);
}

TEST_F(KitInterfaces, aCountMovesByWholeSteps)
{
    const struct {
        int from;
        int to;
        int duration;
        // 100 over 30 frames gives steps of 3, cut down from 3.33, and so 34 of them. 5 over 30
        // would give steps of 0, so it counts by 1. A count downwards or without a duration
        // arrives in a single step.
        int frames;
    } cases[] = {{0, 100, 30, 34}, {0, 5, 30, 5}, {50, 0, 30, 1}, {0, 70, 0, 1}};
    for (const auto& [from, to, duration, frames] : cases) {
        const auto steps = make<EventCounter>(*field, InterfaceEvent::TEXT_INCREASE);
        field->increaseTo(to, duration, "+", "%", from);
        // 40 frames cover the longest case, which takes 34.
        step(40);
        EXPECT_EQ(steps->count, frames);
        EXPECT_EQ(field->text(), "+" + std::to_string(to) + "%");
    }

    field->increaseTo(100, 30, "", "%");
    step(2);
    field->stopIncrease();
    step();
    // Stopping jumps to the final number and drops the suffix.
    EXPECT_EQ(field->text(), "100");
}

TEST_F(KitInterfaces, aPlacedTextShownAgainKeepsItsOneField)
{
    const auto text = create<TextFieldComp>("TextFieldComp");
    text->id = "Halt!";
    text->write = true;
    // Two frames interrupt the typing halfway, and the second showing has time to finish. A
    // leftover from the first would appear as another field.
    for (const int frames : {2, 20}) {
        text->remove();
        stage.addChild(text);
        step(frames);
    }
    ASSERT_EQ(text->numChildren(), 1);
    EXPECT_EQ(text->childAt<TextField>(0).text(), "Halt!");
    EXPECT_EQ(text->scaleX(), 1);
}

TEST_F(KitInterfaces, aTooltipGrowsToItsTextAndStaysOnTheStage)
{
    const auto tooltip = make<Tooltip>("One\rTwo\rThree", 0.2);
    // The pointer goes to two opposite corners of the 800 by 600 stage, where a box placed beside
    // it would stick out unless moved inwards.
    for (const Point pointer : {Point{795, 5}, Point{5, 595}}) {
        Input::mouseMove(pointer);
        tooltip->appear();
        step(15);
        const Rect box = tooltip->stageBounds();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= 800 && box.bottom() <= 600);
        // The box has to be taller than its three lines of text, with more than 10 to spare.
        EXPECT_GT(box.height, Service::findChild<TextField>(tooltip->childAt<Clip>(0))->height() + 10);
    }
    tooltip->disappear();
    // Fading for 0.2 seconds takes 6 frames.
    EXPECT_EQ(framesUntil([&] { return !tooltip->onStage(); }), 6);
}

TEST_F(KitInterfaces, thePreloaderFollowsTheLoadAndCompletesOnce)
{
    const auto preloader = create<Preloader>("Preloader");
    const auto load = make<LoaderInfo>();
    const auto completions = make<EventCounter>(*preloader, Event::COMPLETE);
    preloader->setLoaderInfo(*load);
    const TextField& percentage = preloader->child<Clip>("bar").child<TextField>("percentageText");
    // A total of 0 must read as 0% and not lead to a division by zero.
    load->progress(5, 0);
    EXPECT_EQ(percentage.text(), "0%");
    load->progress(2, 3);
    // 2 of 3 is 66.67 per cent, rounded to the nearest whole number.
    EXPECT_EQ(percentage.text(), "67%");
    load->complete();
    // The second completion of the load must not be passed on.
    load->complete();
    EXPECT_EQ(completions->count, 1);
}

TEST_F(KitInterfaces, rebindingRefusesBadKeysSwapsTakenOnesAndUpdatesEveryDisplay)
{
    constexpr int ESCAPE = 27, SPACE = 32, UP = 38;
    StatsTab& controls = hooks.controls();
    controls.setTab({{"jump", UP}, {"slide", SPACE}});
    int saves = 0;
    hooks.saveSystemInfo = [&] { ++saves; };
    // One input rebinds "jump", while two displays show "jump" and "slide", so a swap has to reach
    // a display that was not clicked.
    addTestClips(R"(<clip name="TestKeys">
                      <place symbol="KeyInputComp" name="input" id="jump" x="300" y="300"/>
                      <place symbol="KeyInfo" name="jump" id="jump"/> <place symbol="KeyInfo" name="slide" id="slide"/>
                    </clip>)");
    Clip& keys = show("TestKeys");
    const auto nameOn = [&](const char* key) {
        return Service::findChild<TextField>(keys.child<Clip>(key))->text();
    };
    const auto widthOf = [&](const char* key) { return keys.child<Clip>(key).child("graph").scaleX(); };
    step();

    click(keys.child("input"));
    press(ESCAPE);
    EXPECT_EQ(saves, 0);
    // Escape was refused without ending the input, so this key is taken with no further click.
    press(SPACE);
    // The input has finished with the key before, so this one changes nothing.
    press('Q');
    // SPACE belonged to "slide", which receives the old key of "jump" in exchange; no two actions
    // end up sharing a key.
    EXPECT_EQ(controls.tab(), (StatsTab::Table{{"jump", SPACE}, {"slide", UP}}));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(nameOn("jump"), "SPACE");
    // The key graphic widens for the long name and stays at 1 for UP, which is shown without text.
    EXPECT_EQ(widthOf("jump"), 1.6);
    EXPECT_EQ(nameOn("slide"), "");
    EXPECT_EQ(widthOf("slide"), 1);

    // A new click is needed before the input takes another key.
    click(keys.child("input"));
    press('Q');
    EXPECT_EQ(nameOn("jump"), "Q");
}

} // namespace

} // namespace thornvale
