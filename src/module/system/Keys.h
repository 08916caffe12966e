#pragma once

#include "platform/events/Event.h"

namespace thornvale {

/// The key bindings, and which of the polled keys are held while a run goes.
class Keys {
public:
    static constexpr int pause = 80;
    static constexpr int escp = 27;
    static constexpr int enter = 13;
    static constexpr int space = 32;

    static int right();
    static int left();
    static int up();
    static int down();
    static int slide();
    static int proj();

    static bool rightHold();
    static bool leftHold();
    static bool upHold();
    static bool downHold();
    static bool pauseHold();
    static bool spaceHold();

    static void enable();
    static void disable();
    static void resetHeldKeys();
    static void useDefaultKeys();
    static void useWASDKeys();

private:
    static void _keyDown(const Event& event);
    static void _keyUp(const Event& event);
};

} // namespace thornvale
