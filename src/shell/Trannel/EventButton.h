#pragma once

#include "platform/events/Object.h"

namespace thornvale {

class Clip;
class Stage;

/// Turns the presses of one touch button into key events, so that the game is played by touch without
/// knowing about touch.
class EventButton : public Object {
public:
    void init(Clip& button, Stage& stage, int charCode, int keyCode);
    /// Stops listening to the button.
    void unwire();

    int charCodeValue = 0;
    int keyCodeValue = 0;

private:
    void _input(const Event& event);

    Ref<Clip> _button;
    Stage* _stage = nullptr;
};

} // namespace thornvale
