/*
 * Finds what to hold next by playing the real game ahead and taking it back. think() saves a
 * snapshot, scores the plan left from last time, then keeps a changed plan whenever it scores
 * higher; next() hands out the first move, and what remains is where the next search starts. The
 * plan and the random source must outlast each rollback, so the planner itself has to lie outside
 * the heap and the static data that the snapshot restores.
 */
#include "playtest/autopilot/Planner.h"

#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Game.h"
#include "module/system/Physics.h"
#include "module/system/StatsManager.h"
#include "platform/host/Runtime.h"
#include "playtest/autopilot/Judge.h"

#include <algorithm>
#include <cmath>

namespace thornvale {
namespace {

constexpr int TRIES_IN_DANGER = 40;
/// The moves before a target that decide whether it is taken.
constexpr int APPROACH = 12;

constexpr double DEATH = 1e6;
constexpr double SETBACK = 600;
/// Of a gain or a loss, for each move that it lies ahead: sooner is surer.
constexpr double DISCOUNT = 0.985;
/// Where the hero has room both to dash and to fall back.
constexpr double HOME_X = 300;
constexpr double CORNERED_X = 60;

constexpr Held DIRECTIONS = FORWARDS | BACKWARDS;

} // namespace

Planner::Planner(Controls& controls, Judge& judge, std::uint32_t seed, int effort)
    : _controls(controls), _judge(judge), _random(seed), _effort(effort)
{
}

void Planner::think()
{
    if (Main::game().prowler().locked())
        return;
    // Chosen before the snapshot, so that every try starts from the same targets, with the
    // closeness of earlier tries undone.
    _judge.chooseTargets();
    const int wanted = _judge.eagerness() * _effort;
    _snapshot.take();
    Outcome best = _try(_plan);
    // The limit is read anew each time: with an effort of 2, a harmful plan gets up to 80 tries,
    // but the first harmless best ends the search if `wanted` is already reached.
    for (int tries = 0; tries < (best.harmless ? wanted : TRIES_IN_DANGER * _effort); ++tries) {
        const bool mends = best.passedAt >= 0 && _below(4) > 0;
        const Plan variation = mends ? _mend(_plan, best.passedAt) : _vary(_plan);
        if (variation == _plan)
            continue;
        if (const Outcome outcome = _try(variation); outcome.value > best.value) {
            best = outcome;
            _plan = variation;
        }
    }
}

// Moves up the rest and ends it with an idle move, so the plan keeps its length.
Held Planner::next()
{
    const Held first = _plan.front();
    std::shift_left(_plan.begin(), _plan.end(), 1);
    _plan.back() = 0;
    return first;
}

Planner::Outcome Planner::_try(const Plan& plan)
{
    const Outcome outcome = _play(plan);
    _snapshot.restore();
    return outcome;
}

Planner::Outcome Planner::_play(const Plan& plan)
{
    const Game& game = Main::game();
    const Prowler& hero = game.prowler();
    const auto standing = [this] { return _judge.progress() - SETBACK * _judge.setbacks(); };
    const auto harm = [this] { return _judge.setbacks() + StatsManager::game().get("nbHitTaken"); };
    const double harmBefore = harm();

    double value = 0;
    double weight = 1;
    double before = standing();
    int passedAt = -1;
    for (int move = 0; move < HORIZON; ++move) {
        const Held held = plan[move];
        _controls.hold(held);
        Runtime::step(Controls::FRAMES_A_MOVE);
        // A death in the first move costs 1,000,000 and in the last about 750,000, so dying later
        // scores better. `passedAt` stays -1 here, which keeps think() from mending.
        if (hero.dead() || hero.y() > Physics::GROUND_Y + 60)
            return {value - DEATH * weight, false};
        _judge.observe();
        // Holds the start of the present stretch only: a target that is behind at moves 6 to 8 and
        // no longer at 9 leaves -1.
        if (!_judge.passesBy())
            passedAt = -1;
        else if (passedAt < 0)
            passedAt = move;
        // A cutscene, which pauses the run, empties the armor: that is no loss.
        const double now = game.gamePaused() ? std::max(standing(), before) : standing();
        // Only the change since the last move counts: 100 points gained at move 19 add about 75.
        // The cost of a button and of the distance from HOME_X, 0.5 at x = 100, are small beside
        // that.
        value += (now - before) * weight - (held & ~DIRECTIONS ? 0.2 : 0) - std::abs(hero.x() - HOME_X) / 400;
        before = now;
        weight *= DISCOUNT;
        if (game.gamePaused() || Controls::runIsOver())
            break;
    }
    // Counts only where the plan ends: x = 40 costs 100 points.
    const double cornered = std::max(CORNERED_X - hero.x(), 0.0);
    return {value + _judge.closeness() - 5 * cornered, harm() <= harmBefore && hero.x() > 20 && passedAt < 0,
            passedAt};
}

Planner::Plan Planner::_vary(Plan plan)
{
    const int start = _below(HORIZON - 2);
    switch (_below(8)) {
    case 0: // A fresh idea from some point on.
        std::fill(plan.begin() + start * _below(2), plan.end(),
                  std::array<Held, 3>{0, FORWARDS, BACKWARDS}[_below(3)]);
        for (int at = start * _below(2) + _below(3); at < HORIZON; at += 3 + _below(6))
            _addGesture(plan, at);
        break;
    // Drops one move, so that the later ones come one sooner and the last stands there twice. The
    // next case repeats one and loses the last.
    case 1: std::shift_left(plan.begin() + start, plan.end(), 1); break;
    case 2: std::shift_right(plan.begin() + start, plan.end(), 1); break;
    case 3:
        std::for_each_n(plan.begin() + start, std::min(1 + _below(6), HORIZON - start),
                        [](Held& held) { held &= DIRECTIONS; });
        break;
    default:
        _addGesture(plan, start);
        while (_below(2) == 0)
            _addGesture(plan, std::min(start + _below(8), HORIZON - 1));
    }
    return plan;
}

/// Varies only the moves that lead up to a target that the plan passes by.
Planner::Plan Planner::_mend(Plan plan, int passedAt)
{
    const int start = std::max(passedAt - 1 - _below(APPROACH), 0);
    // Releases the control one move earlier, so that the press is a new one even within a longer
    // hold.
    const auto press = [&plan](int at, Control control) {
        if (at > 0 && at < HORIZON)
            plan[at - 1] &= static_cast<Held>(~control);
        if (at < HORIZON)
            plan[at] |= control;
    };
    if (_below(2) == 0)
        std::fill(plan.begin() + start, plan.end(), 0);

    const int jumps = _below(3);
    for (int jump = 0; jump < jumps; ++jump)
        press(start + 2 * jump, JUMP);
    if (_judge.shoots())
        press(start + _below(1 + 2 * jumps), THROW);
    else if (jumps == 0 || _below(3) == 0)
        _addGesture(plan, std::min(start + 2 * jumps, HORIZON - 1));
    return plan;
}

/// Writes one thing that a player would do into the plan.
void Planner::_addGesture(Plan& plan, int start)
{
    const auto set = [&plan](int from, int length, Held clear, Held press) {
        for (int index = std::max(from, 0); index < std::min(from + length, HORIZON); ++index)
            plan[index] = static_cast<Held>((plan[index] & ~clear) | press);
    };
    // Releases on both sides: tap(5, 1, JUMP) clears moves 4 to 6 and presses 5. set() clips the
    // ends, so a start of 0 is fine.
    const auto tap = [&set](int at, int length, Control control) {
        set(at - 1, length + 2, control, 0);
        set(at, length, 0, control);
    };

    switch (_below(12)) {
    case 0:
    case 1: return set(start, 1 + _below(10), DIRECTIONS, FORWARDS);
    case 2: return set(start, 1 + _below(8), DIRECTIONS, BACKWARDS);
    case 3: return set(start, 1 + _below(8), DIRECTIONS, 0);
    case 4:
    case 5: return tap(start, 1, JUMP);
    case 6: return tap(start, 2 + _below(10), JUMP);
    case 7:
    case 8: // A double jump, perhaps held into a glide or a wall run.
        tap(start, 1, JUMP);
        // Starts at least two moves after the first, which leaves a released move between them.
        return tap(start + 2 + _below(3), _below(2) == 0 ? 1 : 2 + _below(14), JUMP);
    case 9: return tap(start, 1, SLIDE);
    case 10: return tap(start, 1 + _below(2), DROP);
    default: return tap(start, 1, THROW);
    }
}

} // namespace thornvale
