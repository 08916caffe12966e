#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

class AdMgr;
class EventButton;
class GameEvent;
class Loader;

/// The phone edition's host, and its layer above the game: it loads the game module, carries the touch
/// buttons and the more-games icons, and halts and resumes the app.
class TrannelMain : public Clip {
public:
    static constexpr std::string_view GAME_MODULE = "Assets/thornvale2";

    /// Starts the app: puts a shell layer on the stage and activates it. The game follows in the next frame.
    static TrannelMain& launch(std::string_view module = GAME_MODULE);

    void init(std::string_view module);

    void showControls();
    void hideControls();
    /// Null until the configuration request has ended on a phone, and for good anywhere else.
    AdMgr* adMgr() const { return _adMgr.get(); }

private:
    void _initialize();
    void _initAppEvent();
    void _gameConfig();
    void _onLoaderJsonComplete(const std::string& text);
    void _onLoaderJsonError();
    void _loadComplete();
    void _wire(Ref<EventButton>& sender, std::string_view button, int keyCode);

    Ref<Loader> _myLoader;
    Ref<GameEvent> _bridge;
    Ref<AdMgr> _adMgr;
    Ref<EventButton> _upEventButton;
    Ref<EventButton> _downEventButton;
    Ref<EventButton> _rightEventButton;
    Ref<EventButton> _leftEventButton;
    Ref<EventButton> _zEventButton;
    Ref<EventButton> _xEventButton;
};

} // namespace thornvale
