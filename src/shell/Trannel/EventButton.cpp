/*
 * Makes a button on the screen act as a key: `init` subscribes to six press and release events,
 * and `_input` answers each with a frame change and a key event on the stage. `unwire` removes the
 * same six subscriptions.
 */
#include "shell/Trannel/EventButton.h"

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace thornvale {
namespace {

constexpr EventName INPUTS[] = {Event::TOUCH_BEGIN, Event::MOUSE_DOWN, Event::TOUCH_END,
                                Event::TOUCH_OUT,   Event::MOUSE_UP,   Event::RELEASE_OUTSIDE};

} // namespace

void EventButton::init(Clip& button, Stage& stage, int charCode, int keyCode)
{
    _button = ref(&button);
    _stage = &stage;
    charCodeValue = charCode;
    keyCodeValue = keyCode;

    button.mouseChildren = false;
    for (const EventName input : INPUTS)
        button.listen(input, {this, &EventButton::_input});
}

void EventButton::unwire()
{
    for (const EventName input : INPUTS)
        _button->unlisten(input, {this, &EventButton::_input});
}

void EventButton::_input(const Event& event)
{
    // The four inputs other than the two presses count as a release, so a finger that slides off
    // or lifts outside also lets go of the key.
    const bool pressed = event.type == Event::TOUCH_BEGIN || event.type == Event::MOUSE_DOWN;
    _button->stopAt(pressed ? "down" : "up");
    _stage->send(Event{.type = pressed ? Event::KEY_DOWN : Event::KEY_UP,
                       .keyCode = keyCodeValue,
                       .charCode = charCodeValue});
}

} // namespace thornvale
