#include "module/interfaces/Menu.h"
#include "module/system/Keys.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "playtest/Monkey.h"
#include "support/Player.h"

using namespace thornvale;

namespace {

/// Long enough for any result to have been counted out.
constexpr int RESULT_FRAMES = 700;

class Endurance : public Player {
protected:
    /// Live objects and listeners, once the map has come to rest.
    std::pair<int, int> countOnTheMap()
    {
        Menu::backToMap(true);
        game.step(400);
        return {Object::liveObjects(), Object::liveListeners()};
    }
};

class Monkey : public Player, public testing::WithParamInterface<int> {};

} // namespace

TEST_F(Endurance, RunsOfEveryKindStartedAndLeftLeaveNothingBehind)
{
    using enum Harness::Mode;
    game.learnSkillsOf(10);
    Menu::setHasSelectedKeys(true);
    const auto playEach = [this] {
        for (const auto& [mode, number] :
             {std::pair{zone, 2}, {zone, 9}, {challenge, 13}, {challenge, 16}, {arena, 5}, {survival, 0}}) {
            game.start(mode, number);
            for (int second = 0; second < 12; ++second) {
                game.press(second % 2 == 0 ? Keys::up() : Keys::slide());
                game.step(30);
            }
            game.press(Keys::pause);
            if (!Main::game().running())
                game.step(RESULT_FRAMES);
        }
        // The last run's scene is kept until the next one starts, so always end on the same.
        Random::seed(1);
        game.start(zone, 1);
        return countOnTheMap();
    };

    playEach();
    const auto [objects, listeners] = playEach();
    for (int round = 0; round < 4; ++round)
        playEach();
    // What the last shown state of a reused screen holds may differ a little; a leak grows with the runs.
    const auto [objectsAfter, listenersAfter] = playEach();
    EXPECT_LT(objectsAfter, objects + 25);
    EXPECT_LT(listenersAfter, listeners + 25);
}

TEST_P(Monkey, NeverCrashesOrGetsStuck)
{
    Random::seed(GetParam());
    game.grantProgress(GetParam());
    Renderer renderer(0.25);
    int frame = 0;
    game.afterFrame = [&] {
        if (++frame % 200 == 0)
            renderer.picture();
    };
    EXPECT_TRUE(monkey(game, 20'000)) << game.state();
}

INSTANTIATE_TEST_SUITE_P(ZonesCleared, Monkey, testing::Values(0, 5, 10));
