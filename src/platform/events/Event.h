#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace thornvale {

class Object;

/// The name of an event, reduced once to a number. A name built at run time equals the constant
/// with the same text.
class EventName {
public:
    constexpr EventName(std::string_view text)
    {
        for (const char letter : text)
            _id = (_id ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    constexpr EventName(const char* text) : EventName(std::string_view(text)) {}
    EventName(const std::string& text) : EventName(std::string_view(text)) {}

    constexpr bool operator==(const EventName&) const = default;

private:
    std::uint64_t _id = 0xcbf29ce484222325;
};

/// What a handler is told. Only keyboard and pointer events fill more than `type` and `target`.
struct Event {
    EventName type;
    /// The object that it was sent on; for a pointer event, the node under the pointer.
    Object* target = nullptr;
    int keyCode = 0;
    int charCode = 0;
    /// The pointer's place on the stage.
    Point position{};

    /// On a node that has come onto the display, itself or with an ancestor. Parents hear it first.
    static constexpr EventName ADDED{"addedToStage"};
    /// On a node that is leaving the display, itself or with an ancestor. It still has its parent.
    static constexpr EventName REMOVED{"removedFromStage"};

    // On the stage. A held key repeats its key-down.
    static constexpr EventName ACTIVATE{"activate"};
    static constexpr EventName DEACTIVATE{"deactivate"};
    static constexpr EventName KEY_DOWN{"keyDown"};
    static constexpr EventName KEY_UP{"keyUp"};

    // On the node under the pointer, then on each of its ancestors up to the stage.
    static constexpr EventName CLICK{"click"};
    static constexpr EventName MOUSE_DOWN{"mouseDown"};
    static constexpr EventName MOUSE_UP{"mouseUp"};
    static constexpr EventName TOUCH_BEGIN{"touchBegin"};
    static constexpr EventName TOUCH_END{"touchEnd"};
    static constexpr EventName TOUCH_OUT{"touchOut"};

    // On one node only. The pointer is over a container while it is over any of its children.
    static constexpr EventName ROLL_OVER{"rollOver"};
    static constexpr EventName ROLL_OUT{"rollOut"};
    static constexpr EventName RELEASE_OUTSIDE{"releaseOutside"};

    // On a LoaderInfo.
    static constexpr EventName PROGRESS{"progress"};
    static constexpr EventName COMPLETE{"complete"};
};

} // namespace thornvale
