/*
 * Tracks which movement keys are down and rewrites the stored key bindings. Bindings live in
 * StatsManager::controls() under names such as "jump", and the accessors read them anew at each
 * call, so a changed binding counts from the next key event. Between enable and disable, stage
 * events reach setHeld, which turns a key code into one flag of the shared Held state; the Hold
 * methods poll those flags.
 */
#include "module/system/Keys.h"

#include "kit/system/Global.h"
#include "module/system/StatsManager.h"

namespace thornvale {

namespace {

struct Binding {
    std::string_view control;
    int arrows;
    int letters;
};

// A character literal serves as its own key code: 'D' is 68.
constexpr Binding BINDINGS[] = {
    {"forwards", 39, 'D'}, {"backwards", 37, 'A'}, {"jump", 38, 'W'},
    {"dropDown", 40, 'S'}, {"slide", 'Z', 'K'},    {"projectile", 'X', 'J'},
};

struct Held {
    bool right = false;
    bool left = false;
    bool up = false;
    bool down = false;
    bool pause = false;
    bool space = false;
};

Held& held()
{
    static Held state;
    return state;
}

/// A bound control shadows a fixed key of the same code.
void setHeld(int code, bool down)
{
    // The slide and projectile bindings have no flag and are not tested here.
    if (code == Keys::right())
        held().right = down;
    else if (code == Keys::left())
        held().left = down;
    else if (code == Keys::up())
        held().up = down;
    else if (code == Keys::down())
        held().down = down;
    else if (code == Keys::pause || code == Keys::escp)
        held().pause = down;
    else if (code == Keys::space)
        held().space = down;
}

} // namespace

int Keys::right()
{
    return StatsManager::controls().getInt("forwards");
}

int Keys::left()
{
    return StatsManager::controls().getInt("backwards");
}

int Keys::up()
{
    return StatsManager::controls().getInt("jump");
}

int Keys::down()
{
    return StatsManager::controls().getInt("dropDown");
}

int Keys::slide()
{
    return StatsManager::controls().getInt("slide");
}

int Keys::proj()
{
    return StatsManager::controls().getInt("projectile");
}

bool Keys::rightHold()
{
    return held().right;
}

bool Keys::leftHold()
{
    return held().left;
}

bool Keys::upHold()
{
    return held().up;
}

bool Keys::downHold()
{
    return held().down;
}

bool Keys::pauseHold()
{
    return held().pause;
}

bool Keys::spaceHold()
{
    return held().space;
}

void Keys::enable()
{
    Global::stage().listen(Event::KEY_DOWN, &Keys::_keyDown);
    Global::stage().listen(Event::KEY_UP, &Keys::_keyUp);
    // Forgets keys left from before, whose release may have come while nothing listened.
    resetHeldKeys();
}

void Keys::disable()
{
    Global::stage().unlisten(Event::KEY_DOWN, &Keys::_keyDown);
    Global::stage().unlisten(Event::KEY_UP, &Keys::_keyUp);
    // The release of a key still down will no longer be heard, so its flag would stay set without
    // this.
    resetHeldKeys();
}

void Keys::resetHeldKeys()
{
    held() = {};
}

void Keys::useDefaultKeys()
{
    // Overwrites all six bindings, custom ones included; the held flags stay as they are.
    for (const Binding& binding : BINDINGS)
        StatsManager::controls().set(binding.control, binding.arrows);
}

void Keys::useWASDKeys()
{
    for (const Binding& binding : BINDINGS)
        StatsManager::controls().set(binding.control, binding.letters);
}

void Keys::_keyDown(const Event& event)
{
    setHeld(event.keyCode, true);
}

void Keys::_keyUp(const Event& event)
{
    setHeld(event.keyCode, false);
}

} // namespace thornvale
