/*
 * Starts the app and connects the game module, the stage and the phone's services. Once the layer
 * is on the stage, its ADDED handler registers the halt and resume listeners, creates the bridge
 * for the game's events and requests the configuration, while the loader brings in the module a
 * frame later. The reply to the request builds the icons and may create the ad manager. `stopGame`
 * and `resumeGame` share the stage's frame rate, which marks a halt, and the stored volume.
 */
#include "shell/TrannelMain.h"

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/host/AppSettings.h"
#include "platform/net/Net.h"
#include "platform/phone/AppAnalytics.h"
#include "platform/store/Store.h"
#include "shell/Trannel/AdMgr.h"
#include "shell/Trannel/AppEvent.h"
#include "shell/Trannel/EventButton.h"
#include "shell/Trannel/GameEvent.h"
#include "shell/Trannel/Loader.h"
#include "shell/Trannel/MoreGame.h"
#include "shell/Trannel/os.h"

namespace thornvale {
namespace {

/// The game spares the stage child of this name when it clears the stage.
constexpr const char* LAYER_NAME = "root16";
constexpr std::string_view VOLUME = "volume";

enum Frame { LOADING = 1, LOADED, CONTROLS_HIDDEN, CONTROLS_SHOWN };

Store& soundStore()
{
    return Store::open("soundMgr");
}

void onActivate()
{
    Stage::instance().send(AppEvent::RESUME_GAME);
}

void onDeactivate()
{
    Stage::instance().send(AppEvent::STOP_GAME);
}

void resumeGame()
{
    Stage::instance().frameRate = Clock::FRAME_RATE;
    // Without a stored volume the current one is kept.
    Audio::setVolume(soundStore().get(VOLUME).asNumber(Audio::volume()));
}

void stopGame()
{
    // A second stop during a halt would save the silence.
    if (Stage::instance().frameRate == Clock::FRAME_RATE) {
        soundStore().set(VOLUME, Audio::volume());
        soundStore().flush();
    }
    Audio::setVolume(0);
    // A rate of 0 marks the halt for the test above, so it is set after the volume has been saved.
    Stage::instance().frameRate = 0;
}

} // namespace

TrannelMain& TrannelMain::launch(std::string_view module)
{
    Stage& stage = Stage::instance();
    TrannelMain& layer = stage.addChild(make<TrannelMain>(module));
    // The activation is sent after the layer is added, since `_initialize` registers its listener
    // on ADDED; sent earlier, it would go unheard.
    stage.send(Event::ACTIVATE);
    return layer;
}

void TrannelMain::init(std::string_view module)
{
    setName(LAYER_NAME);
    Stage::instance().touchPoints = true;
    listen(Event::ADDED, {this, &TrannelMain::_initialize});

    // Listening before the module exists puts it on the stage ahead of its own start-up.
    _myLoader = make<Loader>();
    _myLoader->info().listen(Event::COMPLETE, {this, &TrannelMain::_loadComplete});
    _myLoader->load(std::string(module));
    stopAt(LOADING);
}

void TrannelMain::_initialize()
{
    // `showControls` adds the layer to the stage again, and a second ADDED must not repeat the
    // start-up.
    unlisten(Event::ADDED, {this, &TrannelMain::_initialize});
    Stage::instance().quality = Quality::low;
    if (os::isMobile()) {
        AppAnalytics::instance().initializeCore();
        AppAnalytics::instance().initializeAnalytics();
    }
    _initAppEvent();
    _bridge = make<GameEvent>(Stage::instance(), *this);
    _gameConfig();
}

void TrannelMain::_initAppEvent()
{
    Stage& stage = Stage::instance();
    stage.listen(Event::ACTIVATE, &onActivate);
    stage.listen(Event::DEACTIVATE, &onDeactivate);
    stage.listen(AppEvent::RESUME_GAME, &resumeGame);
    stage.listen(AppEvent::STOP_GAME, &stopGame);
}

void TrannelMain::_loadComplete()
{
    _myLoader->info().unlisten(Event::COMPLETE, {this, &TrannelMain::_loadComplete});
    // Index 0 puts the game beneath this layer, so the buttons and icons stay on top.
    Stage::instance().addChildAt(*_myLoader, 0);
    _myLoader->content().setMask(&child("mc"));
    stopAt(LOADED);
}

void TrannelMain::showControls()
{
    // The frame changes first, because `_wire` looks up the buttons among the clip's current
    // children.
    stopAt(CONTROLS_SHOWN);
    _wire(_upEventButton, "upButton", 38);
    _wire(_downEventButton, "downButton", 40);
    _wire(_rightEventButton, "rightButton", 39);
    _wire(_leftEventButton, "leftButton", 37);
    _wire(_zEventButton, "zButton", 90);
    _wire(_xEventButton, "xButton", 88);
    // Adding the layer again moves it to the front of the stage.
    Stage::instance().addChild(*this);
}

void TrannelMain::_wire(Ref<EventButton>& sender, std::string_view button, int keyCode)
{
    // The old sender has to let go of the button first, or one touch would send its key twice.
    if (sender)
        sender->unwire();
    sender = make<EventButton>(child<Clip>(button), Stage::instance(), keyCode, keyCode);
}

void TrannelMain::hideControls()
{
    stopAt(CONTROLS_HIDDEN);
}

void TrannelMain::_gameConfig()
{
    const AppSettings& settings = AppSettings::current();
    const std::string& address = os::isIos() ? settings.configUrlIos : settings.configUrl;
    // The reply may come after the layer is gone, so the callback holds it weakly and then does
    // nothing.
    Net::loadText(address, [weak = std::weak_ptr(ref(this))](const std::optional<std::string>& text) {
        if (const Ref<TrannelMain> layer = weak.lock())
            text ? layer->_onLoaderJsonComplete(*text) : layer->_onLoaderJsonError();
    });
}

void TrannelMain::_onLoaderJsonComplete(const std::string& text)
{
    // Text that does not parse becomes an empty value, which the panel reports as incomplete.
    const Value file = Value::parse(text).value_or(Value());
    // After a faulty file `_adMgr` stays null, whereas a failed download still gives a phone a
    // manager, built without settings.
    if (!MoreGame(*this, file).complete())
        Log::warning("The remote configuration is faulty.");
    else if (os::isMobile() && file["ads"].isMap())
        _adMgr = make<AdMgr>(Stage::instance(), file["ads"]);
}

void TrannelMain::_onLoaderJsonError()
{
    if (os::isMobile())
        _adMgr = make<AdMgr>(Stage::instance());
}

} // namespace thornvale
