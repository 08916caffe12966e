/*
 * Translates SDL events into calls on `Input`. `feedInput` sorts them by type, turns key symbols
 * into the game's key codes and maps window places to the stage. `keySymbolOf` goes the other way,
 * for callers that make up their own key events.
 */
#include "platform/host/SdlInput.h"

#include "platform/host/Input.h"

#include <SDL.h>

#include <utility>

namespace thornvale {
namespace {

// Searched in both directions. Where two keys share a code, the first one listed is what
// `keySymbolOf` returns: 16 gives the left Shift.
constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},       {SDLK_RETURN, 13},    {SDLK_KP_ENTER, 13}, {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},   {SDLK_LCTRL, 17},    {SDLK_RCTRL, 17},     {SDLK_LALT, 18},     {SDLK_RALT, 18},
    {SDLK_ESCAPE, 27},   {SDLK_SPACE, 32},    {SDLK_LEFT, 37},      {SDLK_UP, 38},       {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},     {SDLK_KP_PLUS, 107}, {SDLK_KP_MINUS, 109},
};

/// Stands for every key that the game has no use for.
constexpr int OTHER_KEY = 255;
// Absent from the table and outside the letters and digits, so `keyCodeOf` reads it as
// `OTHER_KEY`.
constexpr SDL_Keycode A_KEY_OF_NO_USE = SDLK_F12;

// Tries the symbol first and the key's place second. In SDL the scancode of 0 follows that of 9,
// so the digit row gives 1 to 9, and then (9 + 1) % 10 = 0.
int keyCodeOf(const SDL_Keysym& key)
{
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + (key.sym - SDLK_a);
    for (const auto& [symbol, code] : NAMED_KEYS)
        if (symbol == key.sym)
            return code;
    // By place: some layouts have no Latin letters, and some reach the digits only with Shift.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0)
        return '0' + (key.scancode - SDL_SCANCODE_1 + 1) % 10;
    // Only for symbols beyond Latin-1: on a Russian layout the key in the place of A yields a
    // Cyrillic letter and still counts as 'A'.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z && key.sym > 0xff)
        return 'A' + (key.scancode - SDL_SCANCODE_A);
    return OTHER_KEY;
}

void feedFinger(const SDL_TouchFingerEvent& finger, const Matrix& toStage, Point windowSize)
{
    // Touchpads report fingers too, but their places do not refer to the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const auto feed = finger.type == SDL_FINGERDOWN ? Input::touchDown
                      : finger.type == SDL_FINGERUP ? Input::touchUp
                                                    : Input::touchMove;
    // SDL gives finger places as fractions of the window: 0.5 in a window 1000 wide is 500, which
    // is then mapped to the stage.
    feed(static_cast<int>(finger.fingerId),
         toStage.apply(Point{finger.x * windowSize.x, finger.y * windowSize.y}));
}

} // namespace

std::int32_t keySymbolOf(int code)
{
    if (code >= 'A' && code <= 'Z')
        return SDLK_a + (code - 'A');
    if (code >= '0' && code <= '9')
        return SDLK_0 + (code - '0');
    for (const auto& [symbol, named] : NAMED_KEYS)
        if (named == code)
            return symbol;
    return A_KEY_OF_NO_USE;
}

void feedInput(const SDL_Event& event, const Matrix& toStage, Point windowSize)
{
    const auto moveMouse = [&toStage](double x, double y) { Input::mouseMove(toStage.apply(Point{x, y})); };
    switch (event.type) {
    case SDL_KEYDOWN: return Input::keyDown(keyCodeOf(event.key.keysym));
    case SDL_KEYUP: return Input::keyUp(keyCodeOf(event.key.keysym));
    case SDL_MOUSEMOTION: return moveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return;
        // The button event carries its own place, and `Input` presses wherever the mouse was last
        // put, so the move has to come first.
        moveMouse(event.button.x, event.button.y);
        return event.type == SDL_MOUSEBUTTONDOWN ? Input::mouseDown() : Input::mouseUp();
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return feedFinger(event.tfinger, toStage, windowSize);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            Input::mouseLeave();
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                 event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::setFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        return;
    default: return;
    }
}

} // namespace thornvale
