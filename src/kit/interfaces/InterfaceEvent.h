/*
 * Gives sender and listener one shared name for each change that key controls, screens and text
 * fields announce.
 */
#pragma once

#include "platform/events/Event.h"

namespace thornvale {

struct InterfaceEvent {
    // On the stage.
    static constexpr EventName AWARD_ICON_UPDATE{"interface_awardIconUpdate"};
    static constexpr EventName CUSTOM_CONTROL{"interface_customControl"};
    static constexpr EventName EXT_LINK_CLICKED{"interface_extLinkClicked"};
    // Sent as soon as a binding has changed; CUSTOM_CONTROL follows once the bindings are saved.
    static constexpr EventName UPDATE_CONTROL{"interface_updateKeyControl"};

    // On a Screen.
    static constexpr EventName SCREEN_HIDE{"interface_screenHide"};

    // On a TextFieldMax.
    static constexpr EventName LETTER_ADDED{"interface_letterAdded"};
    // Sent after each counting step, the last one included.
    static constexpr EventName TEXT_INCREASE{"interface_textIncrease"};
    static constexpr EventName TEXT_WRITTEN{"interface_textWritten"};
};

} // namespace thornvale
