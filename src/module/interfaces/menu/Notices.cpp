/*
 * Raises the notices that greet the player on the map: a new skill, the challenges, survival and
 * full completion. Each check returns early when there is nothing to announce; otherwise it opens
 * its screen and records the fact, so that the next check stays quiet. Closing the skill notice
 * leads on to the challenges check, and closing the completion screen leads to the secret credits.
 * The overall progress ratio worked out here also feeds the gauges on the map and the progress
 * panel.
 */
#include "module/interfaces/Menu.h"

#include "kit/effects/Effects.h"
#include "kit/interfaces/InterfaceEvent.h"
#include "kit/interfaces/buttons/ButtonMax.h"
#include "kit/system/Global.h"
#include "module/characters/Prowler.h"
#include "module/interfaces/Screens.h"
#include "module/system/ArenaStats.h"
#include "module/system/ChallengesStats.h"
#include "module/system/SaveManager.h"
#include "module/system/Sounds.h"
#include "module/system/SurvivalStats.h"
#include "module/system/ZonesStats.h"
#include "platform/core/Log.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

// Has to equal the highest sum getOverallProgressRatio can reach. If a term or weight changes
// there and this does not, the ratio misses 1 or passes it, and _checkCongrats100 fires too late,
// too early or not at all.
constexpr int TOTAL_POINTS = 174;
/// Clearing this zone earns the challenges.
constexpr int CHALLENGES_ZONE = 5;

struct Firework {
    // In frames from the opening of the completion screen: the first goes off at 95 and the last
    // at 210.
    int delay;
    double x;
    double y;
};

constexpr Firework FIREWORKS[]{{95, 0, -100}, {110, -150, 48}, {115, 220, 120}, {138, -52, 229},
                               {150, 0, 200}, {170, -300, 20}, {200, 75, 55},   {210, -50, -90}};

// Shared because _openNewSkill disables and enables the button that _buildNotices creates. It is
// null before that, so the notices must be built before a skill can be announced.
Ref<ButtonMax>& buttonGotIt()
{
    static Ref<ButtonMax> button;
    return button;
}

void impactText(Clip& text)
{
    Sounds::impact().read(0.3);
    Menu::createParticles(text, 0, 0, 25, 1.5);
    tween(text, frames(20)).from(Prop::scale, 0.25).ease(Ease::elasticOut);
}

/// Brings a heading down onto its screen like a stamp.
void stamp(Clip& text, double fromScale, int duration, int delay)
{
    // An earlier stamp may have been cut short with the text half faded or enlarged. Since the
    // tween runs from the given values to the current ones, they are put back to 1 first.
    Tween::killAllOf(text);
    text.setScale(1);
    text.setAlpha(1);
    tween(text, frames(duration))
        .from(Prop::scale, fromScale)
        .from(Prop::alpha, 0)
        .ease(Ease::quintIn)
        .delay(delay)
        .onComplete(text.guard([&text] { impactText(text); }));
}

void displayScreen(Screen& screen, bool hasMask = false)
{
    Sounds::success2().read(0.5);
    screen.show(nullptr, 400, 300, hasMask);
    screen.slide(400, 800);
    screen.playFrom(2);
    stamp(screen.clip("screenTxt"), 4, 20, 10);
}

} // namespace

void Menu::createParticles(Container& container, double x, double y, int count, double scale, SoundMax* sound)
{
    Effects::particle("ShineParticle", count, container, x, y, 4.5, 35, scale, false, false, 0.2, -1, 0, -1);
    if (sound)
        sound->read(0.7);
}

void Menu::createFirework(Container& container, double x, double y)
{
    Effects::particle("Star2Particle", 20, container, x, y, 10, 80, 3, true, false, 0.2, -1, 0, -1);
    Effects::particle("FireParticle", 20, container, x, y, 8, 60, 2, false, false, 0.6, -1, 0, -1);
    Sounds::bombFall().read(0.1, 400);
    Sounds::teleport().read(0.9);
    Sounds::bombHit().read(0.5, 50);
}

// A cleared zone is worth 3 points, a trophy tier or arena medal 2, and a perfect zone, prisoner
// mark, mission mark or challenge star 1. With 5 zones cleared, 2 of them perfect, 6 prisoner
// marks and 4 mission marks, that is 15 + 2 + 6 + 4 = 27 points, or about 0.155.
double Menu::getOverallProgressRatio()
{
    const int campaign = 3 * ZonesStats::lastZoneComplete() + ZonesStats::getNbPerfect() +
                         ZonesStats::getNbComplete(ZonesStats::prisoners()) +
                         ZonesStats::getNbComplete(ZonesStats::missions());
    const int trophies = SurvivalStats::getTrophyState(SurvivalStats::DISTANCE) +
                         SurvivalStats::getTrophyState(SurvivalStats::SCORE);
    const int points =
        campaign + ChallengesStats::totalNbStars() + 2 * trophies + 2 * ArenaStats::totalNbMedals();
    // Without the cast the integer division would give 0 for everything short of the full total.
    return static_cast<double>(points) / TOTAL_POINTS;
}

void Menu::_buildNotices()
{
    buttonGotIt() = make<ButtonMax>("ButtonGotIt", Screens::newSkill(), "", 0, 206, &_closeNewSkill);
    buttonGotIt()->setScale(0.8, 0.8);
    buttonGotIt()->setEffects(false, true);
}

// Returns whether a notice was opened, which openMap uses to hold back the challenges check. The
// skill is marked as seen and saved on opening, not on closing.
bool Menu::_checkNewSkill()
{
    const std::string skill = Prowler::checkNewSkill();
    Log::trace("ID SKILL = " + skill);
    if (skill.empty())
        return false;

    _openNewSkill(skill);
    skillDemoSeen()[skill] = true;
    SaveManager::saveSystemInfo();
    return true;
}

void Menu::_openNewSkill(std::string_view skill)
{
    // The button stays disabled for the first 20 frames, so a quick click cannot dismiss the
    // notice before it has appeared.
    buttonGotIt()->disable(0, 0);
    Sounds::success2().read(0.5);

    Screen& screen = Screens::newSkill();
    screen.show(nullptr, 400, 300, true);
    screen.playFrom(2);
    screen.clip("demo").stopAt(skill);
    Sounds::throwHeavy().read(0.5, 50);
    stamp(screen.clip("alert"), 3, 11, 4);
    delayedCall(frames(20), [] { buttonGotIt()->enable(); });
}

// Makes the check that openMap put off. The refresh comes after it so that newly unlocked
// challenges get a usable button at once.
void Menu::_closeNewSkill()
{
    Screens::newSkill().hide();
    _checkChallenges();
    _updateInfo();
}

void Menu::_checkChallenges()
{
    // Zone 4 as the last one cleared returns here and zone 5 goes on, but only while the
    // challenges are still locked.
    if (ZonesStats::lastZoneComplete() < CHALLENGES_ZONE || ChallengesStats::unlocked())
        return;

    displayScreen(Screens::challengesUnlocked());
    ChallengesStats::unlock();
}

// Tests no progress of its own: it is called when the outro ends, and getting that far is the
// condition.
void Menu::_checkSurvival()
{
    if (SurvivalStats::unlocked())
        return;

    displayScreen(Screens::survivalUnlocked());
    SurvivalStats::unlock();
}

void Menu::_checkCongrats100()
{
    if (hasCongrats100() || getOverallProgressRatio() < 1)
        return;

    displayScreen(Screens::congrats100(), true);
    // Closes the guard at the top for later visits, and is also what enables the ending button at
    // the next _updateInfo.
    setHasCongrats100(true);
    Sounds::playSuccess();
    SaveManager::saveSystemInfo();

    for (const Firework& firework : FIREWORKS)
        delayedCall(frames(firework.delay),
                    [firework] { createFirework(Screens::congrats100(), firework.x, firework.y); });
    Screens::congrats100().listen(InterfaceEvent::SCREEN_HIDE, &_displayCreditsSecret);
}

void Menu::_displayCreditsSecret()
{
    // Reached both from the closing completion screen and from the map's ending button. Dropping
    // the listener keeps a later hide of that screen from starting the credits again.
    Screens::congrats100().unlisten(InterfaceEvent::SCREEN_HIDE, &_displayCreditsSecret);
    Global::stage().addChild(create("CreditSecret")).playFrom(1);
    Sounds::playCreditMusic();
}

} // namespace thornvale
