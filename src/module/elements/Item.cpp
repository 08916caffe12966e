/*
 * Runs a pick-up from its appearance to its counter. Its role comes from its symbol's name, and a
 * draw decides whether it is there at all; after that each frame tests for the hero's touch and
 * the magnet. Collecting it, by touch or from a chest, ends that work, applies the role's effect
 * and moves it to the stage, where a second frame handler flies it to its target.
 */
#include "module/elements/Item.h"

#include "kit/system/Global.h"
#include "kit/utils/Service.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/elements/scrolling/Sequence.h"
#include "module/game/BonusManager.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/buttons/ButtonWiki.h"
#include "module/system/Missions.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "module/system/Upgrades.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace thornvale {

namespace {

struct Loot {
    std::string_view name;
    int glimons;
};

// The names are in lower case to match formatedName. A value above 0 is also what makes a pick-up
// loot in init; an unlisted name becomes a token.
constexpr Loot VALUES[] = {
    {"glimon1", 1},   {"glimon2", 3}, {"glimon3", 6},  {"purse", 15}, {"cup", 25},
    {"lamp", 30},     {"helmet", 50}, {"crown", 60},   {"pearl", 10}, {"sapphire", 80},
    {"emerald", 100}, {"ruby", 150},  {"cross", 1000},
};

/// The chance of armor and of projectiles, in percent, before luck.
constexpr double POP_RATE = 40;
constexpr double MAGNET_RANGE_X = 700;

/// How many armor pick-ups lie in the level.
int& armorCount()
{
    static int count = 0;
    return count;
}

/// One frame of the magnet's pull along an axis.
double pull(double gap, bool backwards)
{
    // A gap of 100 gives 8 + 10 = 18 and one of -100 gives -18; within 10 the item rests, so it
    // does not jitter around the hero.
    return std::abs(gap) > 10 ? (backwards ? -8 : 8) + gap / 10 : 0;
}

} // namespace

int Item::valueOf(std::string_view formatedName)
{
    const auto* loot = std::ranges::find(VALUES, formatedName, &Loot::name);
    return loot != std::end(VALUES) ? loot->glimons : 0;
}

std::map<std::string, Ref<Node>>& Item::TARGETS()
{
    static std::map<std::string, Ref<Node>> targets;
    return targets;
}

std::string Item::formatedName() const
{
    return Service::lowerCase(toString());
}

void Item::init()
{
    const std::string kind = toString();
    _role = kind == "ArmorItem"           ? Role::armor
            : kind == "ProjectileItem"    ? Role::projectile
            : valueOf(formatedName()) > 0 ? Role::loot
                                          : Role::token;
    // A chance of 0 always ends here. Element::init is then skipped, so an absent item has no
    // listeners and is not counted.
    if (Maths::rand(100) >= _chance()) {
        _initAbsent();
        return;
    }

    Element::init();
    cacheAsBitmap = true;
    if (_role == Role::armor) {
        _counted = true;
        ++armorCount();
    }
    if (Clip* flip = find<Clip>("anime"))
        flip->playFrom(1 + Maths::randInt(flip->totalFrames()));
    // The start frame follows x, so a row moves like a wave: with 20 frames, x = 430 gives 43 % 20
    // = 3, hence frame 4.
    if (Clip* idle = find<Clip>("idle"))
        idle->playFrom(1 + static_cast<int>(std::abs(x()) / 10) % idle->totalFrames());
}

double Item::_chance() const
{
    // Tested first, so projectiles in this chunk appear even when the checks below would rule them
    // out.
    if (_role == Role::projectile)
        if (const auto* chunk = Service::findParent<Sequence>(*this); chunk && chunk->toString() == "SeqProj")
            return 100;
    if (!SequenceManager::checkItemAllowed(toString()))
        return 0;

    // A luck of 10 gives 50, which survival cuts to 25 for armor and 37.5 for projectiles.
    const double chance = POP_RATE + Upgrades::luck();
    if (_role == Role::armor) {
        if (HudManager::armorMaxed() || armorCount() > 0)
            return 0;
        return Survival::running() ? chance / 2 : chance;
    }
    if (_role == Role::projectile && !Challenge::running()) {
        if (HudManager::projMaxed())
            return 0;
        return Survival::running() ? chance * 0.75 : chance;
    }
    return 100;
}

void Item::_manage()
{
    // Taken out of a chunk that is off the display, it is still called on each frame.
    if (!parent())
        return;
    if (parent()->visible() && _touchesLivingHero()) {
        getItem();
        return;
    }
    // Armor leaves the method here, so the magnet never draws it.
    if (_role == Role::armor) {
        if (HudManager::armorMaxed())
            remove();
        return;
    }

    // Most pick-ups only lie there.
    if (_role != Role::token && !_pulled && !BonusManager::magnet().active())
        return;
    const Point position = scenePosition(*this);
    _followMagnet(position);
    if (_role == Role::token && position.x < Physics::X_DEATH) {
        // Disabled so that a token is counted as missed only once.
        _disable();
        Challenge::missOne();
    }
}

void Item::_followMagnet(Point position)
{
    // Once caught, the item keeps coming after the magnet has run out.
    _pulled = _pulled || (position.x <= MAGNET_RANGE_X && BonusManager::magnet().active());
    const Prowler& hero = _hero();
    if (_pulled && !hero.dead())
        moveBy(pull(hero.x() - position.x, hero.x() < position.x),
               pull(hero.y() - position.y, hero.y() - 30 < position.y));
}

void Item::getItem()
{
    if (toString() == "Coin") {
        // Each coin rings on its own, so that a row of them is heard as a row; the mixer plays it out
        // after the coin has gone.
        _coinSound = make<SoundMax>("CoinCollect");
        _coinSound->read(0.12);
    } else
        Sounds::read(Sounds::ITEMS, toString());
    // Ends the touch test, so the item is not collected again while it flies.
    _disable();
    _applyEffect();

    // Read before the change of parent, which gives x and y a new meaning; setting it afterwards
    // keeps the item where it was seen.
    const Point onScreen = stageMatrix().apply(Point{});
    Global::stage().addChild(*this);
    setPosition(onScreen.x, onScreen.y);
    mouseEnabled = mouseChildren = false;
    // A name without an entry yields an empty one, and _fly then takes the item's own place as its
    // goal and removes it at once.
    _target = TARGETS()[_role == Role::loot ? "Glimons" : toString()];
    if (!SequenceManager::inTuto())
        _record();
    onFrame(&Item::_fly);
}

void Item::_applyEffect()
{
    switch (_role) {
    case Role::loot: GlimonsManager::increase(valueOf(formatedName()), GlimonsManager::Category::loot); break;
    case Role::projectile: HudManager::setNbProj(HudManager::nbProj() + 1); break;
    case Role::token: Challenge::setGot(Challenge::got() + 1); break;
    case Role::armor:
        // Two armor upgrades allow three pieces at most.
        HudManager::setNbArmor(std::min(HudManager::nbArmor() + 1, 1 + Upgrades::armor()));
        Log::trace("ARMOR GOT : nbArmor = " + std::to_string(HudManager::nbArmor()));
        break;
    }
}

void Item::_record()
{
    const std::string name = formatedName();
    Missions::dispatch("award" + toString() + "Got");
    StatsManager::general().increase(name + "Got");
    if (_role == Role::loot)
        ButtonWiki::discover("loot", name);
    // The pop-up resumes the run when it closes, so there must be one.
    else if (_role != Role::token && StatsManager::general().get(name + "Got") == 1 && Main::game().running())
        Menu::openNewItem(name);
}

void Item::_fly()
{
    const Point here{x(), y()};
    const Point goal = _target ? Point{Service::x(*_target), Service::y(*_target)} : here;
    if (Maths::distance(here, goal) > 25) {
        // Each frame covers a seventh of the gap, so 70 gives a step of 10. The steps shrink and
        // never quite arrive, which is why the flight ends within 25.
        moveBy((goal.x - here.x) / 7, (goal.y - here.y) / 7);
    } else {
        offFrame(&Item::_fly);
        remove();
    }
}

void Item::_removeListeners()
{
    Element::_removeListeners();
    // This runs on pick-up as well as on leaving the display; the flag lets the count drop once,
    // and only for armor that raised it.
    if (_counted)
        --armorCount();
    _counted = false;
}

} // namespace thornvale
