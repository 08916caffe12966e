/*
 * Finds a play by trial in forked copies and repeats its moves in the real game. Search::run
 * forks, and _explore catches the copy up with the pending moves, plans at most 90 more and hands
 * them back as a Leg, the one thing kept from the copy. _review then keeps the leg, cuts moves off
 * the end of _pending or stops, and the oldest moves are played for real. With a tape set,
 * autopilot also writes the moves to a file or plays them from one.
 */
#include "playtest/autopilot/Autopilot.h"

#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Game.h"
#include "platform/core/Clock.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/library/Library.h"
#include "platform/store/Store.h"
#include "playtest/Harness.h"
#include "playtest/autopilot/Fork.h"
#include "playtest/autopilot/Judge.h"
#include "playtest/autopilot/Planner.h"

#include <deque>
#include <fstream>

namespace thornvale {
namespace {

/// The real game stays this many moves behind the search, which can therefore take them back.
constexpr std::size_t UNDOABLE_MOVES = 150;
constexpr int MOVES_A_THOUGHT = 3;
constexpr int TRIES_AT_A_DEATH = 14;
constexpr int TRIES_AT_A_SETBACK = 7;

/// A stretch of play worked out in a copy of the game.
struct Leg {
    // goesOn must stay first, because an empty Leg{} starts with it.
    enum class End { goesOn, finished, setback, death };

    // A fixed array rather than a vector, because Fork demands a trivially copyable result.
    std::array<Held, 90> moves;
    std::size_t count;
    End end;
};

class Search {
public:
    Search(Harness& game, int frames, Goal goal)
        : _game(game), _controls(game), _judge(goal), _lastFrame(Clock::frame() + frames)
    {
    }

    std::vector<Held> run()
    {
        // Or every copy would read the same clips again.
        Library::check();
        _controls.sitOut();
        for (bool searching = true; searching;) {
            const std::optional<Leg> leg = _fork.run([this] { return _explore(); });
            if (!leg)
                throw FatalError("the game crashed while the autopilot looked ahead");
            _pending.insert(_pending.end(), leg->moves.begin(), leg->moves.begin() + leg->count);
            ++_seed;
            searching = _review(leg->end);
            // With 140 moves pending and 90 new ones, 80 are played and 150 remain open to change.
            // Once the search ends, the limit drops to 0 and all are played.
            for (; _pending.size() > (searching ? UNDOABLE_MOVES : 0); _pending.pop_front())
                _play(_played.emplace_back(_pending.front()));
        }
        _controls.hold(0);
        return _played;
    }

private:
    bool _finished() const
    {
        return Controls::runIsOver() || Clock::frame() + Controls::FRAMES_A_MOVE > _lastFrame;
    }

    void _play(Held held)
    {
        _controls.play(held);
        // The judge must see each move, here and in the copy, since its streaks and sums build up
        // from move to move.
        _judge.observe();
    }

    /// In a copy: catches up with the search, then plays on.
    Leg _explore()
    {
        _game.forgetWindow();
        Store::keepInMemory();
        Log::setSink([](Log::Level, std::string_view) {});
        for (const Held held : _pending)
            _play(held);

        Planner planner(_controls, _judge, _seed, 1 + _tries / 2);
        // Taken after catching up, so that setbacks accepted earlier do not fail this leg.
        const int setbacks = _judge.setbacks();
        Leg leg{};
        while (leg.end == Leg::End::goesOn && leg.count < leg.moves.size()) {
            if (!_finished()) {
                if (leg.count % MOVES_A_THOUGHT == 0)
                    planner.think();
                _play(leg.moves[leg.count++] = planner.next());
            }
            // Death is tested first because it may also end the run, which would otherwise pass
            // for finished.
            if (Main::game().prowler().dead())
                leg.end = Leg::End::death;
            else if (_judge.setbacks() > setbacks)
                leg.end = Leg::End::setback;
            else if (_finished())
                leg.end = Leg::End::finished;
            // The extra effort is for the hard place only.
            else if (_tries > 0 && _played.size() + _pending.size() + leg.count > _trouble + Planner::HORIZON)
                break;
        }
        return leg;
    }

    /// Takes moves back after a failure, further each time. False when the search is over.
    bool _review(Leg::End end)
    {
        const std::size_t reached = _played.size() + _pending.size();
        if (end == Leg::End::finished)
            return false;
        if (end == Leg::End::goesOn) {
            _tries = reached > _trouble + Planner::HORIZON ? 0 : _tries;
            return true;
        }

        const bool died = end == Leg::End::death;
        _trouble = std::max(_trouble, reached);
        // Out of tries, a setback is accepted and the search goes on, while a death ends it and is
        // played as found.
        if (_tries >= (died ? TRIES_AT_A_DEATH : TRIES_AT_A_SETBACK)) {
            _tries = 0;
            return !died;
        }
        ++_tries;
        // The first retry drops HORIZON + 10 moves, the fifth HORIZON + 50. Moves already played
        // stay, so the cut is limited to what is pending.
        const std::size_t back = Planner::HORIZON + 10 * static_cast<std::size_t>(_tries);
        _pending.resize(_pending.size() - std::min(back, _pending.size()));
        return true;
    }

    Harness& _game;
    Controls _controls;
    Judge _judge;
    std::int64_t _lastFrame;
    Fork<Leg> _fork;
    /// Found by the search, not yet played for real.
    std::deque<Held> _pending;
    std::vector<Held> _played;
    /// The furthest move at which the search has failed, and how often it has tried since.
    std::size_t _trouble = 0;
    int _tries = 0;
    std::uint32_t _seed = 1;
};

struct Recorder {
    Tape mode;
    std::string prefix;
    int calls = 0;
};

std::optional<Recorder>& recorder()
{
    static std::optional<Recorder> instance;
    return instance;
}

std::vector<Held> replay(Harness& game, std::istream& tape)
{
    std::vector<Held> moves(std::istreambuf_iterator<char>(tape), {});
    Controls controls(game);
    // Starts as Search::run does, or the moves would fall on other frames than those they were
    // found for.
    controls.sitOut();
    for (const Held held : moves)
        controls.play(held);
    controls.hold(0);
    return moves;
}

} // namespace

std::vector<Held> autopilot(Harness& game, int frames, Goal goal)
{
    // Returns before the call is counted, so such calls take no tape number.
    if (Controls::runIsOver())
        return {};
    std::optional<Recorder>& taping = recorder();
    if (!taping)
        return std::make_unique<Search>(game, frames, goal)->run();

    const std::string file = taping->prefix + "." + std::to_string(++taping->calls);
    // A replay without its tape falls through to a search, which then writes it.
    if (std::ifstream tape(file, std::ios::binary); tape && taping->mode == Tape::replay)
        return replay(game, tape);
    std::vector<Held> moves = std::make_unique<Search>(game, frames, goal)->run();
    std::ofstream tape(file, std::ios::binary);
    std::ranges::copy(moves, std::ostreambuf_iterator<char>(tape));
    return moves;
}

void useTape(Tape mode, std::string prefix)
{
    // The count restarts at 0, so the next tape ends in ".1" again.
    recorder() = Recorder{mode, std::move(prefix)};
}

} // namespace thornvale
