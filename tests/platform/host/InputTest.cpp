/*
 * Feeds simulated pointer and key events to Input and checks which handlers ran. Each handler
 * appends one character to a shared string, so the order of events shows too. The fixture puts a
 * button at the left and a lid off to its right, which one test slides over the button.
 */
#include "platform/host/Input.h"
#include "platform/host/Runtime.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

using namespace thornvale;

namespace {

std::string heard;

template <char LETTER>
void note()
{
    heard += LETTER;
}

class InputTest : public testing::Test {
protected:
    void SetUp() override
    {
        addTestClips(R"(
            <clip name="TestDesk">
              <clip name="button"><box width="50" height="50"/></clip>
              <clip name="lid" x="200"><box width="50" height="50"/></clip>
            </clip>)");
        desk = &show("TestDesk");
        button = &desk->child("button");
        button->buttonMode = true;
        button->listen(Event::ROLL_OVER, &note<'+'>);
        button->listen(Event::ROLL_OUT, &note<'-'>);
        button->listen(Event::CLICK, &note<'c'>);
        button->listen(Event::RELEASE_OUTSIDE, &note<'o'>);
        Stage::instance().listen(Event::CLICK, &note<'s'>);
    }

    Clip* desk = nullptr;
    Node* button = nullptr;
};

} // namespace

TEST_F(InputTest, AClickNeedsPressAndReleaseOnOneNodeAndRisesToTheStage)
{
    Input::mouseMove({10, 10});
    EXPECT_TRUE(Input::showsHand());
    Input::mouseDown();
    Input::mouseUp();
    // In this second press, leaving the button gives -, and the release outside gives o instead of
    // a click.
    Input::mouseDown();
    Input::mouseMove({100, 10});
    Input::mouseUp();
    EXPECT_EQ(heard, "+cs-o");
    EXPECT_FALSE(Input::showsHand());
}

TEST_F(InputTest, ATransparentNodeTakesThePointerButAHiddenOrDisabledOneDoesNot)
{
    Node& lid = desk->child("lid");
    Input::mouseMove({10, 10});
    lid.setX(0);
    lid.setAlpha(0);
    // The pointer has not moved; the frame step must notice that the lid now lies over the button.
    Runtime::step();
    EXPECT_EQ(heard, "+-");
    lid.setVisible(false);
    EXPECT_EQ(&Input::targetAt({10, 10}), button);
    lid.setVisible(true);
    lid.mouseEnabled = false;
    EXPECT_EQ(&Input::targetAt({10, 10}), button);
    desk->mouseChildren = false;
    EXPECT_EQ(&Input::targetAt({10, 10}), desk);
}

TEST_F(InputTest, LosingTheFocusReleasesHeldKeysFirst)
{
    Stage::instance().listen(Event::KEY_UP, &note<'u'>);
    Stage::instance().listen(Event::DEACTIVATE, &note<'d'>);
    Input::keyDown(38);
    Input::keyDown(39);
    Input::setFocus(false);
    // Losing the focus has already released this key, so the late release must add no third u.
    Input::keyUp(38);
    EXPECT_EQ(heard, "uud");
}
