/*
 * Feeds the game random keys, focus changes and clicks, one round before each step, to see whether
 * it gets stuck. The monkey keeps its own generator, so after the seed its choices take no more
 * draws from the game's Random. At every tenth frame the list of screens is compared with the last
 * one that differed, and a list that stands still too long ends the run early.
 */
#include "playtest/Monkey.h"

#include "module/Main.h"
#include "module/game/Game.h"
#include "module/system/Keys.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/host/Input.h"
#include "playtest/Harness.h"

#include <random>

namespace thornvale {
namespace {

/// Far longer than the credits, the longest thing that cannot be hurried.
constexpr int PATIENCE = 12'000;
constexpr int FRAMES_A_LOOK = 10;
constexpr int OTHER_KEYS[] = {13, 27, 32, 80, 107, 109, 65, 87, 49, 16, 9};

class Monkey {
public:
    explicit Monkey(Harness& game) : _game(game), _random(static_cast<std::uint32_t>(Random::next() * 0x1p32))
    {
    }

    void act()
    {
        // In a run it mostly plays, or it would never get far.
        const bool playing = Main::game().running() && !Main::game().gamePaused();
        if (_oneIn(4)) {
            // Up is listed twice, so it comes up in 2 of 7 picks.
            const int controls[] = {Keys::right(), Keys::left(),  Keys::up(),  Keys::up(),
                                    Keys::down(),  Keys::slide(), Keys::proj()};
            _game.key(_pick(controls), _oneIn(2));
        }
        if (_oneIn(playing ? 500 : 90)) {
            const int code = _pick(OTHER_KEYS);
            _game.key(code, true);
            _game.key(code, false);
        }
        if (_oneIn(playing ? 1500 : 300)) {
            _game.focus(false);
            // These frames, two at most, come on top of the caller's count.
            _game.step(_below(3));
            _game.focus(true);
        }
        if (_oneIn(playing ? 200 : 12))
            _point();
    }

private:
    void _point()
    {
        const std::vector<Point> buttons = _game.buttons();
        const Point anywhere{1.0 * _below(Stage::WIDTH), 1.0 * _below(Stage::HEIGHT)};
        // The emptiness test must come first, since picking from no buttons would divide by zero.
        _game.pointer(buttons.empty() || _oneIn(4) ? anywhere : _pick(buttons));
        // The halving makes 0, 1 and 2 clicks equally likely: 0 and 1 give none, 2 and 3 give one,
        // 4 and 5 give two.
        for (int clicks = _below(6) / 2; clicks > 0; --clicks) {
            _game.button(true);
            _game.button(false);
        }
    }

    int _below(std::size_t bound) { return static_cast<int>(_random() % bound); }
    bool _oneIn(int count) { return _below(count) == 0; }

    template <class Range>
    std::ranges::range_value_t<Range> _pick(const Range& range)
    {
        return range[_below(std::size(range))];
    }

    Harness& _game;
    std::mt19937 _random;
};

} // namespace

bool monkey(Harness& game, int frames)
{
    Monkey monkey(game);
    std::vector<std::string> lastScreens;
    for (int frame = 0, lastChange = 0; frame < frames; ++frame) {
        monkey.act();
        game.step();
        if (frame % FRAMES_A_LOOK != 0)
            continue;
        if (std::vector<std::string> screens = game.screens(); screens != lastScreens) {
            lastScreens = std::move(screens);
            lastChange = frame;
        } else if (frame - lastChange > PATIENCE) {
            // With the last change at frame 0, the look at 12000 still passes and the one at 12010
            // gives up.
            return false;
        }
    }
    return true;
}

} // namespace thornvale
