#pragma once

#include "platform/events/Object.h"

namespace thornvale {

class Stage;
class TrannelMain;

/// The bridge that answers the game's stage events, with the touch buttons and with advertisements.
class GameEvent : public Object {
public:
    static constexpr EventName SHOW_CONTROL{"Show_Control"};
    static constexpr EventName HIDE_CONTROL{"Hide_Control"};
    static constexpr EventName SHOW_INTER{"Show_Inter"};
    static constexpr EventName SHOW_BANNER{"Show_Banner"};
    static constexpr EventName HIDE_BANNER{"Hide_Banner"};

    /// `content` owns the bridge.
    void init(Stage& stage, TrannelMain& content);

private:
    void _showControl();
    void _hideControl();
    void _showInter();
    void _showBanner();
    void _hideBanner();

    TrannelMain* _content = nullptr;
};

} // namespace thornvale
