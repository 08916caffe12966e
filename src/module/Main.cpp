/*
 * Brings the game from the preloader to the main menu. init() fills the kit's hooks and waits for
 * the preloader, whose COMPLETE event runs _startUp(); that sets up texts, sounds, settings, saves
 * and interface in a fixed order and ends with the menu. Two key listeners remain for the domain
 * text and the counters.
 */
#include "module/Main.h"

#include "kit/effects/CloudsGenerator.h"
#include "kit/interfaces/Preloader.h"
#include "kit/interfaces/TextFieldMax.h"
#include "kit/interfaces/Tooltip.h"
#include "kit/interfaces/TooltipComp.h"
#include "kit/interfaces/buttons/ButtonMax.h"
#include "kit/interfaces/buttons/ButtonQuality.h"
#include "kit/system/GameHooks.h"
#include "kit/system/Global.h"
#include "kit/system/Settings.h"
#include "kit/utils/Service.h"
#include "kit/utils/VennickAPI.h"
#include "module/elements/scrolling/ScrollingElement.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/Survival.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/TextFields.h"
#include "module/interfaces/Texts.h"
#include "module/system/GATracking.h"
#include "module/system/Keys.h"
#include "module/system/Mission.h"
#include "module/system/Missions.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"

namespace thornvale {

namespace {

// Compared with Event::keyCode: plus shows the domain and the counters, minus hides the counters.
constexpr int NUMPAD_PLUS = 107;
constexpr int NUMPAD_MINUS = 109;

void fillKitHooks()
{
    // The kit reaches the module only through these hooks. The lambdas ask the module at the time
    // of the call, while the texts and the filter further down are fetched here, once.
    GameHooks& hooks = GameHooks::current();
    hooks.gamePaused = [] { return Main::game().gamePaused(); };
    hooks.enableKeys = [](bool enabled) { enabled ? Keys::enable() : Keys::disable(); };
    hooks.isPausePress = [](int code) {
        // A press counts only while the pause key is not already held, so a repeated key event
        // does not toggle the pause again.
        return (code == Keys::pause || code == Keys::escp) && !Keys::pauseHold();
    };
    hooks.controls = StatsManager::controls;
    hooks.keysSelected = [] { Menu::setHasSelectedKeys(true); };
    hooks.saveSystemInfo = [] { SaveManager::saveSystemInfo(); };
    hooks.trackEvent = [](auto category, auto action) { GATracking::trackEvent(category, action); };
    hooks.playClick = [](double volume) { Sounds::buttonClick().read(volume); };
    hooks.playError = [](double volume) { Sounds::error().read(volume); };
    hooks.setScrollingCoef = [](Clip& cloud, double coef) {
        // A cloud that is not a ScrollingElement gives null here and keeps its scrolling as it is.
        if (auto* element = cloud.as<ScrollingElement>())
            element->setScrollingCoef(coef);
    };
    hooks.keyInfo = Texts::keyInfo();
    hooks.keyName = Texts::keyName();
    hooks.keyFunction = Texts::keyFunction();
    hooks.enterKey = Texts::enterKey();
    hooks.invalidKey = Texts::invalidKey();
    hooks.filterKeyInfo = TextFields::filterKeyInfo();
}

void setUpInterfaceSounds()
{
    TextFieldMax::setSound(Sounds::typeLetter(), 0.2, Sounds::scoreCount(), 0.45, 1);
    ButtonCore::setSoundClick(Sounds::buttonClick(), 0.14);
    ButtonCore::setSoundOver(Sounds::buttonOver(), 0.25);
    TooltipComp::setSoundOver(Sounds::buttonOver(), 0.19);
}

void setUpButtonFormats()
{
    const Filter glow = TextFields::filterButton2();
    ButtonMax::addFormat("ButtonSmall", Texts::buttonSmall(), glow);
    ButtonMax::addFormat("ButtonTab", Texts::buttonTab(), glow);
    // Shares its text format with ButtonSmall, so a change to Texts::buttonSmall() shows in both.
    ButtonMax::addFormat("ButtonTabSmall", Texts::buttonSmall(), glow);
    ButtonMax::addFormat("ButtonTitle", Texts::buttonTitle(), glow);
    ButtonMax::addFormat("ButtonMedium", Texts::buttonMedium(), glow);
}

void loadSaves()
{
    SaveManager::loadSkins();
    SaveManager::loadRessource();
    SaveManager::loadStats();
    SaveManager::loadSystemInfo();
    SaveManager::loadArenaStats();
    SaveManager::loadChallengesStats();
    SaveManager::loadSurvivalStats();
    SaveManager::loadZoneStats();
}

} // namespace

Game& Main::game()
{
    // Built on the first call. The static reference keeps it alive until the program ends, so
    // callers may hold on to the returned reference between runs.
    static const Ref<Game> game = make<Game>();
    return *game;
}

void Main::init(LoaderInfo& info)
{
    Clip::init();
    stop();
    fillKitHooks();

    _preloader = ref(Service::findChild<Preloader>(*this));
    // The listener is in place before the preloader gets the loader info, so a completion reported
    // during that call is heard too.
    _preloader->listen(Event::COMPLETE, {this, &Main::_startUp});
    _preloader->setLoaderInfo(info);
}

void Main::_startUp()
{
    Global::setMain(*this);
    Service::cleanContainer(Global::stage(), 1);
    VennickAPI::loadAPI();
    // Registered early in the start, whereas _toggleCounters() is added near the end, once the
    // services are set up.
    Global::stage().listen(Event::KEY_DOWN, {this, &Main::_showDomain});
    _preloader->child("waitForApi").setAlpha(0);
    stopAt(2);

    StatsManager::init();
    Texts::init();
    // The condition is a function, so it is worked out when asked: it holds only while neither a
    // challenge nor a survival run is on.
    Mission::setCondition([] { return !Challenge::running() && !Survival::running(); });

    // The sounds come first, so that they hear the settings being loaded.
    setUpInterfaceSounds();
    Settings::load();
    Settings::setVolumeMax(1.5);
    setUpButtonFormats();
    loadSaves();

    ButtonQuality::setDirectApply(false);
    Menu::defineButtonsSkins();
    Tooltip::setTextFormat(Texts::tooltip());
    Tooltip::setContainer(Menu::tooltips());
    Missions::init();
    CloudsGenerator::setGraphics({"Cloud0", "Cloud1"});
    Settings::applyMute();
    Global::stage().listen(Event::KEY_DOWN, {this, &Main::_toggleCounters});

    // These stops come before Menu::initialize(), so they cannot silence a sound that the menu
    // itself starts there.
    Sounds::gameMusic().stop();
    Sounds::wind().stop();
    Menu::initialize();
    GATracking::trackPage("/main_menu");
}

void Main::_showDomain(const Event& event)
{
    // Other keys leave the listener in place. The first plus writes the domain and then unlistens,
    // so later presses reach only _toggleCounters().
    if (event.keyCode != NUMPAD_PLUS)
        return;
    const std::string onPortal = VennickAPI::onVNK() ? "true" : "false";
    // The member reference keeps the preloader usable here, even though the root clip has moved on
    // to frame 2.
    _preloader->child<TextField>("domain").setText("Vnk:" + onPortal + "/dom:" + Service::getDomain());
    Global::stage().unlisten(Event::KEY_DOWN, {this, &Main::_showDomain});
}

void Main::_toggleCounters(const Event& event)
{
    if (event.keyCode == NUMPAD_PLUS)
        HudManager::displayInfo();
    else if (event.keyCode == NUMPAD_MINUS)
        HudManager::hideInfo();
}

} // namespace thornvale
