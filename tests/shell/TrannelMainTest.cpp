/*
 * Checks the shell by itself: the report of a game that cannot be loaded, halting and resuming,
 * the stored volume and the touch buttons. The button tests compare key events through
 * KeyRecorder, whose take() also empties it, so a check sees just what came since the previous
 * one. Their SetUp() launches the shell and shows the buttons first.
 */
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/library/Library.h"
#include "platform/phone/StandInAnalytics.h"
#include "platform/store/Store.h"
#include "shell/ShellFixture.h"

#include <utility>

namespace thornvale {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Shell = ShellFixture;

TEST_F(Shell, AModuleThatFailsToLoadIsReportedOnceAndADesktopHasNoPhoneServices)
{
    launch();
    Runtime::step(30);

    EXPECT_EQ(shell->currentFrame(), 1);
    // ElementsAre with one matcher also demands that no second warning came in the 30 frames.
    EXPECT_THAT(warnings.lines, ElementsAre(AllOf(HasSubstr("Assets/absent.so"), HasSubstr("No such file"))));
    EXPECT_EQ(shell->adMgr(), nullptr);
    EXPECT_FALSE(StandInAnalytics::instance().running());
}

TEST_F(Shell, AHaltStopsFramesAndSoundAndASecondStopDoesNotLoseTheVolume)
{
    launch();
    Audio::setVolume(1.5);
    Input::setFocus(false);
    // The app is already halted by the lost focus. If this second stop saved the volume again, it
    // would store 0 over 1.5 and the sound would not return.
    stage.send("Stop_Game");
    const std::int64_t haltedAt = Clock::frame();
    Runtime::step(10);
    EXPECT_EQ(Clock::frame(), haltedAt);
    EXPECT_EQ(Audio::volume(), 0);

    Store::setFolder(Store::folder());
    Input::setFocus(true);
    Runtime::step(10);
    EXPECT_EQ(Clock::frame(), haltedAt + 10);
    EXPECT_EQ(Audio::volume(), 1.5);
}

TEST_F(Shell, TheStartRestoresTheVolumeOfAnEarlierRun)
{
    // Has to be stored before the launch, as the shell reads it when it starts.
    Store::open("soundMgr").set("volume", 0.25);
    launch();

    EXPECT_EQ(Audio::volume(), 0.25);
}

/// Notes key-downs as their code and key-ups as its negative.
class KeyRecorder : public Object {
public:
    void init()
    {
        Stage::instance().listen(Event::KEY_DOWN, {this, &KeyRecorder::_note});
        Stage::instance().listen(Event::KEY_UP, {this, &KeyRecorder::_note});
    }

    // Hands over the codes and leaves an empty list behind.
    std::vector<int> take() { return std::exchange(_keys, {}); }

private:
    void _note(const Event& event)
    {
        _keys.push_back(event.type == Event::KEY_DOWN ? event.keyCode : -event.keyCode);
    }

    std::vector<int> _keys;
};

class TouchButtons : public ShellFixture {
protected:
    // A point that is on none of the buttons.
    static constexpr Point NOWHERE{400, 200};

    void SetUp() override
    {
        launch();
        stage.send("Show_Control");
    }

    Point at(std::string_view button) const { return centreOf(shell->child(button)); }

    Ref<KeyRecorder> keys = make<KeyRecorder>();
};

TEST_F(TouchButtons, ShowingThemAgainLiftsThemAndEachStillSendsItsKeyOnce)
{
    // Lies over the buttons and would take their clicks, unless showing them again lifts them
    // above it.
    stage.addChild(create("AdInterstitial"));
    stage.send("Show_Control");
    for (const char* button : {"upButton", "downButton", "rightButton", "leftButton", "zButton", "xButton"})
        click(at(button));

    // A second show that added listeners again would send each code twice.
    EXPECT_THAT(keys->take(), ElementsAre(38, -38, 40, -40, 39, -39, 37, -37, 90, -90, 88, -88));
}

TEST_F(TouchButtons, TheyAreGoneFromHideToTheNextShow)
{
    // Worked out while the button is shown, because at() looks it up among the shell's children.
    const Point jump = at("upButton");
    stage.send("Hide_Control");
    Runtime::step(5);
    click(jump);
    EXPECT_THAT(keys->take(), ElementsAre());

    stage.send("Show_Control");
    Runtime::step(5);
    click(jump);
    EXPECT_THAT(keys->take(), ElementsAre(38, -38));
}

TEST_F(TouchButtons, TwoFingersHoldTwoKeysAndTheFirstAlsoCountsAsTheMouse)
{
    Input::touchDown(1, at("rightButton"));
    Input::touchDown(2, at("upButton"));
    Runtime::step(5);
    // The first finger presses its button as a touch and again as the mouse, hence 39 twice. The
    // second finger counts as a touch alone.
    EXPECT_THAT(keys->take(), ElementsAre(39, 39, 38));

    Input::touchUp(2, at("upButton"));
    Input::touchUp(1, at("rightButton"));
    // The releases mirror this: one for the second finger, two for the first.
    EXPECT_THAT(keys->take(), ElementsAre(-38, -39, -39));
}

TEST_F(TouchButtons, AFingerThatSlidesOffReleasesButTheMouseHoldsOn)
{
    Input::mouseMove(at("xButton"));
    Input::mouseDown();
    Input::mouseMove(NOWHERE);
    EXPECT_THAT(keys->take(), ElementsAre(88));
    Input::mouseUp();
    EXPECT_THAT(keys->take(), ElementsAre(-88));

    // The first finger takes the role of the mouse away from the buttons, so the second is tested
    // as a pure touch.
    Input::touchDown(1, NOWHERE);
    Input::touchDown(2, at("zButton"));
    Input::touchMove(2, NOWHERE);
    Input::touchMove(2, at("zButton"));
    // Sliding off released the key, and sliding back on must not press it again.
    EXPECT_THAT(keys->take(), ElementsAre(90, -90));
}

} // namespace
} // namespace thornvale
