/*
 * Decides which key codes may be bound and how each is shown: digits, letters and four listed keys
 * by a name, arrows by a rotation. A code is valid exactly when it has one of the two, so a new
 * row in the name table also makes its key bindable.
 */
#include "kit/system/KeysControl.h"

#include "platform/display/Node.h"

#include <cctype>

namespace thornvale {

namespace {

constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int DOWN = 40;
constexpr double WIDE_CAP = 1.6;

struct NamedKey {
    int code;
    const char* name;
};

constexpr NamedKey NAMED_KEYS[] = {{32, "space"}, {17, "ctrl"}, {16, "shift"}, {8, "bkspace"}};

/// The code of a digit or letter key is that of its character.
bool isCharacter(int code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

} // namespace

bool KeysControl::isValide(int code)
{
    // The optional is tested for presence, not value, so the up arrow counts although its rotation
    // is 0.
    return arrowRotation(code) || !getKeyName(code, false).empty();
}

std::string KeysControl::getKeyName(int code, bool upperCase, Node* graph, double scaleGraph)
{
    if (graph)
        graph->setScaleX(isCharacter(code) || arrowRotation(code) ? scaleGraph : scaleGraph * WIDE_CAP);

    std::string name;
    if (isCharacter(code))
        name = static_cast<char>(code);
    for (const NamedKey& key : NAMED_KEYS)
        if (key.code == code)
            name = key.name;
    for (char& letter : name)
        letter = static_cast<char>(upperCase ? std::toupper(letter) : std::tolower(letter));
    return name;
}

std::optional<double> KeysControl::arrowRotation(int code)
{
    if (code < LEFT || code > DOWN)
        return std::nullopt;
    // Codes 37 to 40 run clockwise from left, so 37 gives -90, 38 gives 0, 39 gives 90 and 40
    // gives 180.
    return (code - UP) * 90;
}

} // namespace thornvale
