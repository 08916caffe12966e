/*
 * Opens the panels that stand between the map and a run, fills them from the current zone,
 * challenge or survival records, and wires their START buttons to the game. A zone can also be
 * started from the keyboard: openEnterZone puts _press on the stage and _startZone takes it off.
 * The same handler serves the new item notice, so it looks at which screen is visible before it
 * acts.
 */
#include "module/interfaces/Menu.h"

#include "kit/interfaces/buttons/ButtonMax.h"
#include "kit/system/Global.h"
#include "kit/system/TextLanguage.h"
#include "module/Main.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/TextIds.h"
#include "module/system/ChallengesStats.h"
#include "module/system/Keys.h"
#include "module/system/SurvivalStats.h"
#include "module/system/ZonesStats.h"

namespace thornvale {

namespace {

/// The enter screens and the arena panel come from nearer than the large panels, and faster.
constexpr double DROP_HEIGHT = 150;
constexpr double DROP_SECONDS = 0.4;

} // namespace

// Needs SequenceManager to hold the chosen zone already. Zone 0 has no panel and goes straight
// into the game; zone 3, for instance, drops the panel headed LEVEL 3.
void Menu::openEnterZone()
{
    const int zone = SequenceManager::zone();
    if (zone == 0) {
        _startZone();
        return;
    }

    Screen& screen = Screens::enterZone();
    _dropPanel(screen, DROP_HEIGHT, DROP_SECONDS);
    ZonesStats::displayZoneEnter(zone, screen.clip("badges"), screen.clip("missions"),
                                 screen.clip("prisoners"));
    screen.text("lvlId").setText("LEVEL " + std::to_string(zone));
    Global::stage().listen(Event::KEY_DOWN, &_press);
}

void Menu::openEnterChallenge()
{
    const int challenge = Challenge::current();
    Screen& screen = Screens::enterChallenge();
    _dropPanel(screen, DROP_HEIGHT, DROP_SECONDS);
    screen.text("lvlId").setText(TextLanguage::getText(TextIds::challengeTitle(challenge)));
    screen.text("descri").setText(TextLanguage::getText(TextIds::challengeDescription(Challenge::getType())));
    ChallengesStats::display(ChallengesStats::stars(), challenge, screen.clip("starsChallenge"),
                             &screen.text("bestScore"), true);
}

void Menu::_buildEntry()
{
    make<ButtonMax>("ButtonTitle", Screens::enterZone(), "START", 400, 478, &_startZone);
    make<ButtonMax>("ButtonTitle", Screens::enterChallenge(), "START", 400, 448,
                    [] { Main::game().startChallenge(); });
    make<ButtonMax>("ButtonTitle", Screens::enterSurvival(), "START", 400, 498,
                    [] { Main::game().startSurvival(); });
}

void Menu::_startZone()
{
    Main::game().start();
    // Keys pressed during the run must not reach _press through this listener; openNewItem adds it
    // again when a notice needs it.
    Global::stage().unlisten(Event::KEY_DOWN, &_press);
}

void Menu::_openEnterSurvival()
{
    // The unlock notice raised by _checkSurvival may still be up, so it goes before the panel
    // drops.
    Screens::survivalUnlocked().hide();
    Screen& screen = Screens::enterSurvival();
    _dropPanel(screen, DROP_HEIGHT, DROP_SECONDS);
    SurvivalStats::displayDistance(screen);
    SurvivalStats::displayScore(screen);
    SurvivalStats::displayZone(screen);
}

void Menu::_openArenas()
{
    _dropPanel(Screens::enterArena(), DROP_HEIGHT, DROP_SECONDS);
    _showInterstitial();
}

void Menu::_openChallenges()
{
    Screens::challengesUnlocked().hide();
    _dropPanel(Screens::challenges());
    _showInterstitial();
}

void Menu::_press(const Event& event)
{
    if (event.keyCode != Keys::space && event.keyCode != Keys::enter && event.keyCode != Keys::escp)
        return;

    // The notice is tested first, so if both screens were visible the key would close the notice
    // and leave the zone unstarted. With neither visible the key does nothing.
    if (Screens::newItem().isVisible())
        _closeNewItem();
    else if (Screens::enterZone().isVisible())
        _startZone();
}

} // namespace thornvale
