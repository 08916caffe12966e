/*
 * Measures how well a run serves the autopilot's goal. chooseTargets() lists the things worth
 * heading for, observe() follows them and the hero after a move, and progress(), closeness() and
 * setbacks() turn what was seen into numbers, while eagerness() grades how much the present moment
 * asks for. The state builds up from move to move, so a missed observe() could lose boss hits,
 * broken streaks and near approaches. The goal's Taste decides what is sought, rewarded and
 * forbidden.
 */
#include "playtest/autopilot/Judge.h"

#include "module/Main.h"
#include "module/characters/Hand.h"
#include "module/characters/Projectile.h"
#include "module/characters/Prowler.h"
#include "module/characters/enemies/Boss.h"
#include "module/elements/Item.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/interactiveBoxes/Block.h"
#include "module/interfaces/HudManager.h"
#include "module/system/Mission.h"
#include "module/system/Missions.h"
#include "module/system/Physics.h"
#include "module/system/StatsManager.h"
#include "module/system/ZonesStats.h"
#include "platform/display/Stage.h"
#include "playtest/autopilot/Controls.h"

#include <algorithm>
#include <cmath>

namespace thornvale {

/// What serves a goal, beyond what its own counter shows.
struct Judge::Taste {
    enum Feat { none, ammunition, flower, combo, gliding, aloft, height };

    /// Symbols to head for; "Enemy" stands for any.
    std::array<std::string_view, 3> seeks{};
    Feat feat = none;
    /// A counter of the run that must stay at 0.
    std::string_view forbidden{};
};

namespace {

using Taste = Judge::Taste;

constexpr Taste ENEMIES{{"Enemy"}};
constexpr Taste COMBO{{"Enemy"}, Taste::combo};
constexpr Taste SHOOTING{{"ProjectileItem"}, Taste::ammunition};
constexpr Taste ALOFT{{}, Taste::aloft};
constexpr Taste NOTHING{};
constexpr Taste PRISONERS{{"Prisoner"}};
constexpr Taste CHALLENGE{{"Coin", "Feather", "Enemy"}};
constexpr Taste MARKSMAN{{"Target"}, Taste::ammunition};
constexpr Taste LOOT{{"Enemy", "Chest", "ArmorItem"}};

// One row a zone, starting with zone 1, and one column for each mission index.
constexpr Taste MISSIONS[ZonesStats::NB_ZONE][3] = {
    {ENEMIES, {{"Champi"}}, ENEMIES},
    {NOTHING, ENEMIES, SHOOTING},
    {{{"Flower", "Glimette"}, Taste::flower}, COMBO, {{"Cup", "Chest"}}},
    {ENEMIES, {{"Mage"}}, {{}, Taste::gliding}},
    {{{"Helmet", "Chest"}}, {{"Chest"}}, {{}, Taste::none, "enemyKilled"}},
    {ENEMIES, SHOOTING, ALOFT},
    {SHOOTING, {{"Sapphire", "Chest"}}, COMBO},
    {{{"GuardElite"}}, {{}, Taste::height}, {{}, Taste::none, "killedClose"}},
    {{{"Ruby", "Chest"}}, {{}, Taste::none, "projThrown"}, COMBO},
    {{{"Cross"}}, {{"Cultist"}}, ALOFT},
};

// The unit of points: a boss hit is worth 300, a piece of armour 200, a completed mission 10000.
constexpr double DEED = 100;
/// Targets further from the hero than this do not draw him.
constexpr double ATTRACTION_RANGE = 450;
// Stage x from which a node is too far ahead to be made a target.
constexpr double FARTHEST_TARGET = 1500;
constexpr int VALUABLE = 25;
/// A challenge's target counts as passed from here on, however far the hero hangs back.
constexpr double DUE_X = 240;
/// A marksman with fewer projectiles goes out of his way for more.
constexpr int ENOUGH_PROJECTILES = 3;

// The answer must be one of the constants above, since Judge keeps its address and tells tastes
// apart by it. The zone is read now, so a judge belongs to the zone in which it was made.
const Taste& tasteFor(Goal goal)
{
    const int zone = SequenceManager::zone();
    switch (goal.kind) {
    case Goal::Kind::prisoners: return PRISONERS;
    case Goal::Kind::mission: return MISSIONS[zone - 1][goal.index];
    case Goal::Kind::score:
        if (Challenge::running())
            return Challenge::getType(false) == "marksman" ? MARKSMAN : CHALLENGE;
        return LOOT;
    default: return NOTHING;
    }
}

double runCounter(std::string_view name)
{
    return StatsManager::game().get(std::string(name));
}

int prisonersFreed()
{
    return ZonesStats::isFree(0) + ZonesStats::isFree(1) + ZonesStats::isFree(2);
}

Point middleOf(const Node& node)
{
    const Rect bounds = node.stageBounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

/// Dark Vorn's staff, which hurts him when it is touched.
bool isStaff(const Ref<Node>& node)
{
    const Projectile* projectile = node->as<Projectile>();
    return projectile && projectile->reflectable() && !projectile->hasCollide();
}

/// For most of a fight there is nothing to do but dodge, which takes far less searching.
bool bossCanBeHurt()
{
    const Game& game = Main::game();
    // Without sequence pieces on the stage, a boss must be below y 400 to count as in reach; y
    // grows downwards.
    const bool wayUp = !game.sequences().children().empty();
    const auto inReach = [wayUp](const Ref<Node>& node) {
        const Boss* boss = node->as<Boss>();
        return boss && boss->exposed() && boss->x() < 900 && (wayUp || boss->y() > 400);
    };
    return std::ranges::any_of(game.boss().children(), inReach) ||
           std::ranges::any_of(game.projectiles().children(), isStaff);
}

} // namespace

std::optional<Goal> Goal::parse(std::string_view text)
{
    using enum Kind;
    constexpr std::pair<std::string_view, Goal> GOALS[] = {
        {"survive", {survive}},      {"prisoners", {prisoners}},  {"score", {score}},
        {"mission:0", {mission, 0}}, {"mission:1", {mission, 1}}, {"mission:2", {mission, 2}},
    };
    for (const auto& [name, goal] : GOALS)
        if (name == text)
            return goal;
    return std::nullopt;
}

Judge::Judge(Goal goal) : _goal(goal), _taste(&tasteFor(goal)) {}

void Judge::observe()
{
    const Game& game = Main::game();
    const Prowler& hero = game.prowler();
    _highest = std::max(_highest, Physics::GROUND_Y - hero.y());
    const bool grounded = Block::lastFloor() == &game.floor() && hero.y() > Physics::GROUND_Y - 20;
    // Adds a move's frames without asking the clock, so it relies on one call for each move.
    _framesAloft = grounded ? 0 : _framesAloft + Controls::FRAMES_A_MOVE;

    // Thirty moves in a row off the ground make the 120 frames from which a landing costs a
    // chance.
    if (_taste->feat == Taste::aloft)
        _watchStreak(_framesAloft, 120);
    else if (_taste->feat == Taste::combo)
        _watchStreak(GlimonsManager::combo(), 3);

    // The life of all bosses together is compared with the last sum: from 5 to 3 adds 2 hits, from
    // 1 to 8 adds 1, and from 0 to 8 none, as nothing was there to be hit.
    int life = 0;
    for (const Ref<Node>& node : game.boss().children())
        if (const Boss* boss = node->as<Boss>())
            life += boss->life();
    // A hit that brings the next boss, or the next life bar, raises the sum instead of lowering it.
    _bossHits += life != _bossLife && _bossLife > 0 ? std::max(_bossLife - life, 1) : 0;
    _bossLife = life;

    const Point place{hero.x(), hero.y() - 30};
    // Each target keeps its closest approach, so the credit for it is not lost when the hero moves
    // on.
    for (Target& target : _targets) {
        const Point middle = middleOf(*target.node);
        // A thing that has left the stage, or now hangs directly under it, counts as reached.
        const bool taken = !target.node->onStage() || target.node->parent() == &Stage::instance();
        target.nearest =
            taken ? 0 : std::min(target.nearest, std::hypot(middle.x - place.x, middle.y - place.y));
    }

    if (_goal.kind == Goal::Kind::prisoners) {
        // A prisoner's chunk comes once the slot has moved on, and he is lost when it has gone.
        const auto waiting = [](const Ref<Node>& chunk) {
            return std::ranges::any_of(chunk->asContainer()->children(), [](const Ref<Node>& child) {
                return child->className() == "Prisoner" && child->as<Element>()->enabled() &&
                       middleOf(*child).x > -30;
            });
        };
        const auto pending = std::ranges::count_if(game.sequences().children(), waiting);
        // currPrisoner() at 2 with one freed and none waiting makes 1 lost. The value is set anew
        // each time instead of being added up.
        _lostChances =
            std::max(SequenceManager::currPrisoner() - prisonersFreed() - static_cast<int>(pending), 0);
    }
}

// A streak counts as lost when it falls from worthKeeping or more: a combo from 4 to 0 costs a
// chance, from 2 to 0 nothing. Once the goal is done, falls are free.
void Judge::_watchStreak(double streak, double worthKeeping)
{
    if (streak < _streak && _streak >= worthKeeping && !_done())
        ++_lostChances;
    _streak = streak;
}

double Judge::progress() const
{
    double points = 3 * DEED * _bossHits + 2 * DEED * HudManager::nbArmor();
    // Being done replaces the counter and feat points below by one large sum. Survival is done
    // from the start and gets none, which leaves boss hits and armour.
    if (_done())
        return points + (_goal.kind == Goal::Kind::survive ? 0 : 100 * DEED);

    if (_goal.kind == Goal::Kind::prisoners)
        points += 3 * DEED * prisonersFreed();
    else if (_goal.kind == Goal::Kind::mission)
        points += 2 * DEED * Missions::get(SequenceManager::zone(), _goal.index).current();
    else if (!Challenge::running())
        points += GlimonsManager::gameTotal() / 2.0 + DEED / 4 * GlimonsManager::combo();

    // A projectile is worth 33 points, a step of combo 100, a frame aloft just 1.
    switch (_taste->feat) {
    case Taste::ammunition: return points + DEED / 3 * HudManager::nbProj();
    case Taste::flower: return points + DEED * Hand::hasFlower();
    case Taste::combo: return points + DEED * _streak;
    case Taste::gliding: return points + DEED * StatsManager::general().get("timeGlide");
    case Taste::aloft: return points + _streak;
    case Taste::height: return points + _highest;
    default: return points;
    }
}

// Meant for comparing two readings: Search ends a leg when the total rises above the one taken at
// its start.
int Judge::setbacks() const
{
    double count = _lostChances;
    if (!_taste->forbidden.empty())
        count += runCounter(_taste->forbidden);
    if (_goal.kind == Goal::Kind::score && !Survival::running())
        count += Challenge::running() ? Challenge::miss() : runCounter("nbHitTaken");
    return static_cast<int>(count);
}

bool Judge::shoots() const
{
    return _taste == &MARKSMAN;
}

bool Judge::passesBy() const
{
    return Challenge::running() &&
           std::ranges::any_of(_targets, [this](const Target& target) { return _overdue(target); });
}

// A hero at x 150 makes a target at 200 overdue, as it lies left of DUE_X; with the hero at 400,
// his own place decides.
bool Judge::_overdue(const Target& target) const
{
    Node& node = *target.node;
    return node.onStage() && _wants(node) && middleOf(node).x < std::max(Main::game().prowler().x(), DUE_X);
}

int Judge::eagerness() const
{
    constexpr int IDLE = 1, STEADY = 5, KEEN = 14;
    // Nothing beats a plan that passes nothing by.
    if (Challenge::running())
        return shoots() && HudManager::nbProj() < ENOUGH_PROJECTILES ? KEEN : IDLE;
    // A boss on the stage overrides the goal, even one that is already done.
    if (Boss::nbBoss() > 0)
        return bossCanBeHurt() ? KEEN : IDLE;
    const bool onlyAvoids = !_taste->forbidden.empty();
    const bool awaitsPrisoner = _goal.kind == Goal::Kind::prisoners && _targets.empty();
    if (_done() || onlyAvoids || awaitsPrisoner)
        return IDLE;
    // Survival pays for lasting more than for perfection.
    return Survival::running() ? STEADY : KEEN;
}

// Survival is done from the start; prisoners and score never are, so they go on collecting
// targets.
bool Judge::_done() const
{
    if (_goal.kind == Goal::Kind::mission)
        return ZonesStats::isComplete(SequenceManager::zone(), _goal.index);
    return _goal.kind == Goal::Kind::survive;
}

void Judge::chooseTargets()
{
    _targets.clear();
    // A finished goal drops its own targets, yet exposed bosses and the staff stay worth heading
    // for.
    if (!_done())
        _collectTargets(Main::game().sequences(), 3);
    _collectTargets(Main::game().boss(), 1);
    for (const Ref<Node>& projectile : Main::game().projectiles().children())
        if (isStaff(projectile))
            _targets.push_back({projectile, ATTRACTION_RANGE});
}

// A wanted node ends the descent, so its children are not listed beside it. The depth counts
// levels below the node: at 0 it is still tested itself. An invisible node hides all beneath it.
void Judge::_collectTargets(Node& node, int depth)
{
    if (!node.visible())
        return;
    if (_wants(node)) {
        // Starting at the full range gives no attraction until the hero comes closer than 450.
        if (const double x = middleOf(node).x; x > 0 && x < FARTHEST_TARGET)
            _targets.push_back({ref(&node), ATTRACTION_RANGE});
    } else if (const Container* container = node.asContainer(); container && depth > 0) {
        for (const Ref<Node>& child : container->children())
            _collectTargets(*child, depth - 1);
    }
}

bool Judge::_wants(Node& node) const
{
    const auto seeks = [this](std::string_view symbol) {
        return std::ranges::count(_taste->seeks, symbol) > 0;
    };
    if (const Boss* boss = node.as<Boss>())
        return boss->exposed();
    // Enemies are settled here: "Enemy" fits any that is alive, another symbol just its own class.
    if (const Enemy* enemy = node.as<Enemy>())
        return !enemy->dead() && (seeks("Enemy") || seeks(node.className()));
    if (const Element* element = node.as<Element>(); element && !element->enabled())
        return false;
    if (const Item* item = node.as<Item>();
        item && _taste == &LOOT && Item::valueOf(item->formatedName()) >= VALUABLE)
        return true;
    return node.asContainer() && seeks(node.className());
}

double Judge::closeness() const
{
    double points = 0;
    for (const Target& target : _targets) {
        // The square favours the last steps: 225 away gives 12.5 points, 0 away gives 50. In a
        // challenge an overdue target costs 200, less this attraction unless the taste shoots, so
        // even a near miss stays below zero.
        const double attraction = DEED / 2 * std::pow(1 - target.nearest / ATTRACTION_RANGE, 2);
        // A challenge asks for everything, so hurrying gains nothing: only what is passed by counts.
        if (!Challenge::running())
            points += attraction;
        else if (_overdue(target))
            points += (shoots() ? 0 : attraction) - 2 * DEED;
    }
    return points;
}

} // namespace thornvale
