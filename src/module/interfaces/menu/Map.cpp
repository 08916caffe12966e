/*
 * Runs the map screen: opens it after a run, decides which unlock or ending to present, and keeps
 * its buttons, counters and alerts up to date. Runs come back through clickMap or backToMap, which
 * end the game and then call openMap. openMap saves, clears the stage, makes its checks and
 * refreshes the display last. The road animation and the ending finish in delayed callbacks, so
 * part of the checking happens after openMap has returned.
 */
#include "module/interfaces/Menu.h"

#include "kit/effects/BlackScreen.h"
#include "kit/interfaces/buttons/ButtonMax.h"
#include "kit/system/Global.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/events/ShellEvent.h"
#include "module/game/Arena.h"
#include "module/game/Challenge.h"
#include "module/game/CutsceneManager.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/buttons/ButtonWiki.h"
#include "module/interfaces/buttons/ButtonZone.h"
#include "module/system/ArenaStats.h"
#include "module/system/ChallengesStats.h"
#include "module/system/SaveManager.h"
#include "module/system/ShopItems.h"
#include "module/system/SkinManager.h"
#include "module/system/Sounds.h"
#include "module/system/StarsManager.h"
#include "module/system/SurvivalStats.h"
#include "module/system/Upgrades.h"
#include "module/system/Vnk.h"
#include "module/system/ZonesStats.h"
#include "platform/core/Log.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

/// The shop and the skins panel are pointed out to a newcomer who holds more than this.
constexpr int SHOP_HINT_GLIMONS = 1000;
constexpr int SKINS_HINT_STARS = 8;

/// The button that `_buildMap` made from a graphic.
ButtonMax& mapButton(std::string_view graphic)
{
    return Screens::map().child<ButtonMax>(graphic);
}

ButtonMax& addButton(const char* graphic, double x, double y, Callback click)
{
    ButtonMax& button = *make<ButtonMax>(graphic, Screens::map(), "", x, y, std::move(click));
    // mapButton looks a button up by this name, so without it _updateMapButtons could not find the
    // button.
    button.setName(graphic);
    return button;
}

void offer(ButtonMax& button, bool usable)
{
    if (usable)
        button.enable();
    else
        button.disable(0, 0);
}

void showRoadTo(int zone)
{
    // The road clip has one frame label per zone: zone 3 stops it at "zone3".
    Screens::map().clip("road").stopAt("zone" + std::to_string(zone));
}

} // namespace

void Menu::openMap(bool checkNewZone)
{
    Log::trace(std::string("openMap => pCheckNewZone = ") + (checkNewZone ? "true" : "false"));
    SaveManager::saveStats();
    _clearStage();
    Sounds::playTitleMusic();
    Screens::map().show();
    Screens::map().playFrom(1);
    make<BlackScreen>(0, 15);

    Vnk::submitChallenge();
    Vnk::submitSurvival();
    Vnk::submitGeneral();

    // The challenges normally open when a skill's notice is closed. Checking them here too serves the
    // player who quit the game with that notice still up.
    if (checkNewZone) {
        // With pathState at 3 and the last zone at 4, the road to zone 4 is played and pathState
        // becomes 4. The next return finds them equal and only checks the challenges.
        if (pathState() < ZonesStats::lastZone())
            _unlockNextPath();
        else
            _checkChallenges();
    } else {
        // A skill notice runs _checkChallenges itself when it closes. Checking here only when none
        // opened keeps the two notices from coming up together.
        if (!_checkNewSkill())
            _checkChallenges();
        showRoadTo(ZonesStats::lastZone());
    }
    // When the ending plays, the check for full completion waits for the callback in _playEnding,
    // so that its screen does not open during the cutscene.
    if (checkNewZone && SequenceManager::zone() == ZonesStats::NB_ZONE)
        _playEnding();
    else
        _checkCongrats100();
    // Must follow the checks: one of them may just have unlocked the challenges or the ending, and
    // this is what makes their buttons usable.
    _updateInfo();
}

// The run ends first, so whatever end() does to the stats is in place when openMap saves them.
void Menu::backToMap(bool resetStats, bool checkNewZone)
{
    Main::game().end(resetStats);
    openMap(checkNewZone);
}

// Leaves the current run in the way its kind calls for. Arenas and challenges return to their
// panel without asking. Survival asks unless its result is showing, and so does a campaign run,
// where only a yes given mid-run passes resetStats as true.
void Menu::clickMap()
{
    if (Arena::running()) {
        _backToPanel(&_openArenas);
    } else if (Survival::running()) {
        if (Screens::survivalResult().isVisible())
            backToMap();
        else
            askConfirm("confirmMap", [] { backToMap(); });
    } else if (Challenge::running()) {
        _backToPanel(&_openChallenges);
    } else if (Screens::gameResult().isVisible()) {
        // Only a run the prowler survived may open a new zone. The argument is evaluated before
        // backToMap ends the game, so it describes the run just finished.
        backToMap(false, !Main::game().prowler().dead());
    } else {
        askConfirm("confirmMap", [] { backToMap(true); });
    }
}

void Menu::_backToPanel(void (*openPanel)())
{
    // openMap clears the stage and shows the map, so the panel can only be opened after it.
    backToMap();
    // The run may have earned the last point, and a panel would hide the celebration.
    if (!Screens::congrats100().isVisible())
        openPanel();
}

// The graphic names double as lookup keys: renaming one here means changing it in _updateInfo and
// _updateMapButtons too.
void Menu::_buildMap()
{
    addButton("ButtonShop", 274, 554, &_openShop).setEffects(false, true);
    addButton("ButtonSkins", 352, 554, &_openSkins).setEffects(false, true);
    addButton("ButtonGlimBook", 196, 554, &_openGlimbook).setEffects(false, true);
    addButton("ButtonChallenges", 440, 554, &_openChallenges);
    addButton("ButtonSurvival", 522, 554, &_openEnterSurvival);
    addButton("ButtonArenas", 604, 554, &_openArenas);
    addButton("ButtonProgress", 414, 28, &_openProgress);
    addButton("ButtonEnding", 560, 28, &_displayCreditsSecret);
    addButton("ButtonBack", 32, 28, [] {
        Screens::map().hide();
        initialize();
    });
}

void Menu::_unlockNextPath()
{
    // Recorded before the animation starts, so openMap will not play the same road again.
    setPathState(ZonesStats::lastZone());
    SaveManager::saveSystemInfo();
    Log::trace("Now pathState = " + std::to_string(pathState()));

    // All but invisible, it takes every click until the road is drawn.
    const Ref<Clip> mask = create("ScreensMask");
    mask->stopAt(mask->totalFrames());
    mask->setAlpha(0.02);
    Global::stage().addChild(mask);

    // Starts from the road as it stood before. With pathState at 4 the clip waits at "zone3", and
    // play() then draws the new stretch from there.
    showRoadTo(pathState() - 1);
    ButtonZone::hideNew();
    // The delays all count from now: the road starts at frame 25, the button pops in at 65, 40
    // frames later, and the mask goes at 85. The pop lasts 45 frames, so clicks work again before
    // it has settled.
    delayedCall(frames(25), [] {
        Screens::map().clip("road").play();
        Sounds::newPath().read(0.4);
    });
    delayedCall(frames(65), &ButtonZone::displayNew);
    // The lambda holds its own Ref to the mask, since the local one is gone by the time it runs.
    // The skill notice waits until then so that the mask does not block its button.
    delayedCall(frames(85), [mask] {
        mask->remove();
        _checkNewSkill();
    });
}

void Menu::_playEnding()
{
    Sounds::stopMusics();
    // openMap refreshes the display as soon as this method returns, which may be before the outro
    // is over. The callback therefore refreshes it again once survival and full completion have
    // been checked.
    CutsceneManager::create("Outro", [] {
        _checkSurvival();
        _checkCongrats100();
        _updateInfo();
    });
}

void Menu::_updateInfo()
{
    _updateShopTabs();
    _updateMapButtons();
    for (Screen* screen : {&Screens::map(), &Screens::shop()})
        screen->text("glimons").setText(GlimonsManager::totalFormated());
    for (Screen* screen : {&Screens::map(), &Screens::skins()})
        screen->text("stars").setText(std::to_string(StarsManager::total()));
    _showOverallProgress(mapButton("ButtonProgress").graphic().child<Container>("bar"));
}

void Menu::_updateMapButtons()
{
    // _checkCongrats100 sets this flag, so the ending button stays disabled until the overall
    // progress has reached 1.
    offer(mapButton("ButtonEnding"), hasCongrats100());
    offer(mapButton("ButtonArenas"), ArenaStats::unlocked());
    offer(mapButton("ButtonChallenges"), ChallengesStats::unlocked());
    offer(mapButton("ButtonSurvival"), SurvivalStats::unlocked());

    _markNew(mapButton("ButtonGlimBook"), ButtonWiki::gotNews());
    _markNew(mapButton("ButtonShop"), Upgrades::gotNew() || ShopItems::gotNew());
    _markNew(mapButton("ButtonSkins"), SkinManager::gotNew());
    _markNew(mapButton("ButtonChallenges"), ChallengesStats::gotNew());
    _markNew(mapButton("ButtonArenas"), ArenaStats::gotNew());
    // Survival has no news to report, but the alert still has to be set to transparent.
    _markNew(mapButton("ButtonSurvival"), false);

    // The comparison is strict: 1000 glimons show no alert and 1001 do, until the shop has been
    // used. The skins alert works the same way, from 9 stars.
    Screens::map()
        .child("alertShop")
        .setVisible(!hasUsedShop() && GlimonsManager::total() > SHOP_HINT_GLIMONS);
    Screens::map()
        .child("alertSkins")
        .setVisible(!hasUsedSkins() && StarsManager::total() > SKINS_HINT_STARS);
}

void Menu::_dropPanel(Screen& panel, double height, double duration)
{
    panel.show(nullptr, 0, 0, true);
    panel.slide(0, -height, 0, 0, duration);
}

void Menu::_markNew(ButtonMax& button, bool isNew)
{
    button.graphic().child("newAlert").setAlpha(isNew ? 1 : 0);
}

void Menu::_showOverallProgress(Container& gauge)
{
    const double ratio = getOverallProgressRatio();
    gauge.child("bar").setScaleX(ratio);
    // The cast truncates, so 173 points of 174 read 99% and 100% appears only when nothing is left
    // to earn.
    gauge.child<TextField>("txt").setText(std::to_string(static_cast<int>(ratio * 100)) + "%");
}

void Menu::_showInterstitial()
{
    Global::stage().send(ShellEvent::SHOW_INTER);
}

} // namespace thornvale
