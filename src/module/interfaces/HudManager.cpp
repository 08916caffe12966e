/*
 * Draws the figures of a run and holds the armor and projectile counts behind some of them. One
 * Hud object keeps the counts, the clips and the layers from run to run, so start has to reset
 * what the last run left. start fills the HUD screen and ends by registering poll, which copies
 * the state of the run into the panel; pause and resume take poll off and put it back. The counts
 * go another way: a setter stores the value and calls updateIcon, which redraws it at once.
 */
#include "module/interfaces/HudManager.h"

#include "kit/effects/Effects.h"
#include "kit/interfaces/Screen.h"
#include "kit/interfaces/TextFieldMax.h"
#include "kit/utils/Maths.h"
#include "kit/utils/MemoryManager.h"
#include "module/Main.h"
#include "module/characters/CharacterPart.h"
#include "module/characters/Prowler.h"
#include "module/elements/Item.h"
#include "module/game/Bonus.h"
#include "module/game/BonusManager.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/ScrollingManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/TextFields.h"
#include "module/system/ShopItems.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "module/system/Upgrades.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <sstream>

namespace thornvale {

namespace {

// Each poll adds this much play time, so timePlayed is right only while poll runs 30 times a
// second.
constexpr double FRAME_SECONDS = 1.0 / 30;
constexpr Point DISTANCE_COUNTER{400, 29};
/// How much shorter the marker's way is than the counter.
constexpr double MARKER_MARGIN = 20;
constexpr double SHAKE_FRAMES = 25;
constexpr double SHAKE_POWER = 15;

struct Hud {
    int nbArmor = 0;
    int nbProj = 0;
    Ref<Clip> panel = create("HudLeft");
    Ref<Clip> distanceCounter = create("DistanceCnt");
    Ref<Container> bonus = make<Container>();
    Ref<Container> infoBoxes = make<Container>();
    Ref<Container> comboBoxes = make<Container>();
    Ref<Container> texts = make<Container>();
};

// The object is built at the first call, so no clip is created while the program's globals are
// still being initialized.
Hud& hud()
{
    static Hud instance;
    return instance;
}

Clip& icon(std::string_view name)
{
    return hud().panel->child<Clip>(name);
}

TextField& figure(std::string_view name)
{
    return hud().panel->child<TextField>(name);
}

// Works through alpha alone and leaves the visible flag as it is.
void showIf(Node& node, bool shown)
{
    node.setAlpha(shown ? 1 : 0);
}

void showCounters(bool shown)
{
    for (Node* counter : {&TextFields::speedCnt(), &TextFields::fpsCnt(), &TextFields::memCnt()})
        showIf(*counter, shown);
}

void showInfiniteAmmo(bool active)
{
    showIf(icon("flame"), active);
    icon("frameProj").stopAt(active ? 2 : 1);
}

/// The marker is the hero's face, in the costume that he wears.
void wearCostume(const Container& node)
{
    for (const Ref<Node>& child : node.children()) {
        // A part that has no frame labelled with the costume keeps the frame it shows.
        if (auto* part = child->as<CharacterPart>(); part && part->hasLabel(Prowler::costume()))
            part->stopAt(Prowler::costume());
        // The walk goes on below a part that has just been switched, because parts can be nested.
        if (const Container* inner = child->asContainer())
            wearCostume(*inner);
    }
}

void showZoneProgress()
{
    Clip& counter = *hud().distanceCounter;
    const double way = counter.width() - MARKER_MARGIN;
    // distanceDone is a percentage. With a counter 220 wide, way is 200; at 25 the marker stands
    // at 200 * (0.25 - 0.5) = -50 and the trail has a quarter of its length. 0 and 100 give -100
    // and 100, so the way is centred on the clip's origin.
    const double done = ScrollingManager::distanceDone() / 100;
    counter.child("point").setX(way * (done - 0.5));
    counter.child("trail").setScaleX(done);
}

void showChallengeFigures()
{
    using std::to_string;
    // With 3 got and 2 missed this reads "3/5". An infinite challenge shows its score without a
    // total.
    figure("glimons").setText(Challenge::infinite() ? to_string(Challenge::score())
                                                    : to_string(Challenge::got()) + "/" +
                                                          to_string(Challenge::got() + Challenge::miss()));
    // resetPanel has hidden the life icon, and a challenge that gives no lives leaves it hidden.
    if (Challenge::life() == 0)
        return;
    Clip& lives = icon("challengeLife");
    lives.setAlpha(1);
    lives.child<TextField>("life").setText(to_string(Challenge::life()) + " x");
    lives.child<Clip>("icon").stopAt(Challenge::getType(false));
}

void showSpeed()
{
    std::ostringstream text;
    // Cuts to two decimals: 7.239 gives 723, then 7.23. Dividing by 100.0 keeps the decimals even
    // if floor returns an integer.
    text << "speed:" << Maths::floor(ScrollingManager::speed() * 100) / 100.0;
    TextFields::speedCnt().setText(text.str());
}

// Runs only between resume and pause, so the time spent in a pause is not added to timePlayed.
void poll()
{
    // Both branches write the same glimons field, so just one of them may run.
    if (Challenge::running()) {
        showChallengeFigures();
    } else {
        showZoneProgress();
        figure("glimons").setText(GlimonsManager::gameTotalFormated());
    }
    if (Survival::running())
        figure("distance").setText(std::to_string(ScrollingManager::distance()) + "m");

    StatsManager::general().increaseBy("timePlayed", FRAME_SECONDS);
    StatsManager::game().increaseBy("timePlayed", FRAME_SECONDS);

    showInfiniteAmmo(BonusManager::infiniteProj().active());
    // Asked again at each poll, so the icon goes out by itself once the springs are used.
    showIf(icon("springsIcon"), ShopItems::hasSprings() && !Main::game().prowler().hasUsedSprings());
    showSpeed();
}

// The panel is the same clip in every run, so traces of the last one are wiped here. The glimons
// text stays empty until the first poll, and the distance is hidden outside survival, where poll
// does not write it.
void resetPanel()
{
    icon("challengeLife").setAlpha(0);
    icon("challengeLife").child<TextField>("life").setText("");
    showIf(figure("distance"), Survival::running());
    showInfiniteAmmo(false);
    icon("projIcon").stopAt(Prowler::projectile());
    icon("projShadow").stopAt(Prowler::projectile());
    figure("glimons").setText("");
    icon("glimonIcon").stopAt(Challenge::running() ? Challenge::getType() : "glimon");
    hud().panel->setFilters({});
}

void offerTargets()
{
    Item::TARGETS()["ProjectileItem"] = ref(&icon("projIcon"));
    Item::TARGETS()["ArmorItem"] = ref(&icon("armorIcon"));
    // The three kinds share one icon.
    for (const char* kind : {"Glimons", "Coin", "Feather"})
        Item::TARGETS()[kind] = ref(&icon("glimonIcon"));
}

} // namespace

void HudManager::start(bool /*continued*/)
{
    // Armor starts full, at the figure that armorMaxed compares with. Both counts are set directly
    // and drawn together by updateIcon below.
    hud().nbArmor = 1 + Upgrades::armor();
    hud().nbProj = Upgrades::projBase();
    hideInfo();
    hud().distanceCounter->setPosition(DISTANCE_COUNTER.x, DISTANCE_COUNTER.y);
    showIf(*hud().distanceCounter, !Challenge::running());
    wearCostume(hud().distanceCounter->child<Clip>("point"));
    resetPanel();
    updateIcon();
    MemoryManager::start(&TextFields::fpsCnt(), &TextFields::memCnt());
    offerTargets();

    Screen& screen = Screens::hud();
    screen.setFilters({});
    screen.addChild(hud().panel);
    screen.addChild(hud().distanceCounter);
    // These layers outlive the run, so they are emptied here. The texts layer is added below
    // without being emptied and keeps what it holds.
    for (Container* layer : {&bonus(), &infoBoxes(), &comboBoxes()}) {
        screen.addChild(*layer);
        layer->removeChildren();
    }
    screen.addChild(texts());
    // Comes last, so that poll finds the panel already reset and on the screen.
    resume();
}

void HudManager::stop()
{
    pause();
    MemoryManager::stop();
}

// The display stays on the stage with its last figures; only the polling ends.
void HudManager::pause()
{
    Frames::unlisten(&poll);
}

void HudManager::resume()
{
    Frames::listen(&poll);
}

int HudManager::nbArmor()
{
    return hud().nbArmor;
}

// The count is stored as given, with no clamping in any mode.
void HudManager::setNbArmor(int count)
{
    hud().nbArmor = count;
    updateIcon();
}

int HudManager::nbProj()
{
    return hud().nbProj;
}

void HudManager::setNbProj(int count)
{
    hud().nbProj = count;
    updateIcon();
}

bool HudManager::armorMaxed()
{
    // Full is 1 without the upgrade and 2 with the upgrade at 1.
    return nbArmor() == 1 + Upgrades::armor();
}

bool HudManager::projMaxed()
{
    // Uses >= because a challenge does not clamp the stock, which can then exceed the capacity.
    return nbProj() >= Upgrades::projMax();
}

void HudManager::updateIcon()
{
    std::string capacity;
    if (!Challenge::running()) {
        // With a capacity of 10, a stock of 12 becomes 10 and reads "10/10". In a challenge it
        // stays 12 and reads "12". The capacity must not be negative, or std::clamp has no valid
        // range.
        hud().nbProj = std::clamp(nbProj(), 0, Upgrades::projMax());
        capacity = "/" + std::to_string(Upgrades::projMax());
    }
    figure("projNb").setText(std::to_string(nbProj()) + capacity);
    showIf(icon("projIcon"), nbProj() > 0);

    Clip& armor = icon("armorIcon");
    // Frame 1 stands for no armor, so a count of 2 shows frame 3.
    armor.stopAt(nbArmor() + 1);
    armor.child("slot2").setVisible(Upgrades::armor() == 1);
}

Container& HudManager::bonus()
{
    return *hud().bonus;
}

Container& HudManager::infoBoxes()
{
    return *hud().infoBoxes;
}

Container& HudManager::comboBoxes()
{
    return *hud().comboBoxes;
}

Container& HudManager::texts()
{
    return *hud().texts;
}

void HudManager::shakeHud()
{
    Effects::shake(*hud().panel, SHAKE_FRAMES, 0, 0, 0, SHAKE_POWER * Maths::giveSign());
}

void HudManager::shakeChallengeLife()
{
    Effects::shake(icon("challengeLife"), SHAKE_FRAMES, 0, 0, 0, SHAKE_POWER);
}

void HudManager::shakeIcon()
{
    // The start scale is given outright, so a call during an earlier tween begins at 0.3 again,
    // not at the scale reached so far.
    tween(icon("glimonIcon"), seconds(1)).fromTo(Prop::scale, 0.3, 1).ease(Ease::elasticOut);
}

void HudManager::displayProjEmpty()
{
    icon("projEffect").playFrom(2);
    Sounds::menuTock().read(0.22);
}

void HudManager::displayInfo()
{
    showCounters(true);
}

void HudManager::hideInfo()
{
    showCounters(false);
}

} // namespace thornvale
