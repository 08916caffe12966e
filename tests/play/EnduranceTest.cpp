#include "module/game/BonusManager.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/Menu.h"
#include "module/system/Keys.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "playtest/Monkey.h"
#include "support/Player.h"

#include <malloc.h>

#include <iostream>

using namespace thornvale;

namespace {

/// Long enough for any result to have been counted out.
constexpr int RESULT_FRAMES = 700;

class Endurance : public Player {
protected:
    struct Count {
        int objects;
        int listeners;
        /// Bytes that the heap has handed out and not had back.
        std::size_t heap;
    };

    /// What lives once the map has come to rest.
    Count countOnTheMap()
    {
        // The last run's scene is kept until the next one starts, so always end on the same.
        Random::seed(1);
        game.start(Harness::Mode::zone, 1);
        Menu::backToMap(true);
        game.step(400);
        const Count count{Object::liveObjects(), Object::liveListeners(), mallinfo2().uordblks};
        std::cout << "on the map: " << count.objects << " objects, " << count.listeners << " listeners, "
                  << count.heap / 1024 << " KiB of heap\n";
        return count;
    }

    void expectNoGrowth(const Count& before, const Count& after)
    {
        // What the last shown state of a reused screen holds may differ a little; a leak grows with the runs.
        EXPECT_LT(after.objects, before.objects + 25);
        EXPECT_LT(after.listeners, before.listeners + 25);
        EXPECT_LT(after.heap, before.heap + HEAP_SLACK);
    }

    /// Room for caches that fill up to their bound and for the allocator's own bookkeeping.
    static constexpr std::size_t HEAP_SLACK = std::size_t{4} << 20;
};

class Monkey : public Player, public testing::WithParamInterface<int> {};

} // namespace

TEST_F(Endurance, TwoHundredRunsOfEveryKindStartedAndLeftLeaveNothingBehind)
{
    using enum Harness::Mode;
    game.learnSkillsOf(10);
    Menu::setHasSelectedKeys(true);
    static constexpr std::pair<Harness::Mode, int> RUNS[] = {{zone, 2},       {zone, 9},  {challenge, 13},
                                                             {challenge, 16}, {arena, 5}, {survival, 0}};
    const auto playEach = [this] {
        for (const auto& [mode, number] : RUNS) {
            game.start(mode, number);
            for (int second = 0; second < 12; ++second) {
                game.press(second % 2 == 0 ? Keys::up() : Keys::slide());
                game.step(30);
            }
            game.press(Keys::pause);
            if (!Main::game().running())
                game.step(RESULT_FRAMES);
        }
    };

    playEach();
    playEach();
    const Count before = countOnTheMap();
    constexpr int ROUNDS = 200 / (std::size(RUNS) + 1);
    for (int round = 0; round < ROUNDS; ++round)
        playEach();
    expectNoGrowth(before, countOnTheMap());
}

TEST_F(Endurance, TwoHoursOfSurvivalLeaveNothingBehind)
{
    constexpr int AN_HOUR = 30 * 60 * 60;
    game.grantProgress(10);
    game.buyEverything();
    const auto survive = [this](int frames) {
        int runs = 1;
        game.start(Harness::Mode::survival);
        for (int frame = 0; frame < frames; ++frame) {
            // Untouchable, so that one run goes through zone after zone in the time.
            if (!BonusManager::invincible().active())
                BonusManager::invincible().start(AN_HOUR);
            if (frame % 20 == 0)
                game.key(frame % 60 == 0 ? Keys::up() : Keys::right(), true);
            else if (frame % 20 == 8)
                game.key(frame % 60 == 8 ? Keys::up() : Keys::right(), false);
            game.step();
            // Its button takes the pointer once the pop-up has come to rest.
            if (game.shows("newItem"))
                game.click("GOT IT!");
            if (!Main::game().running()) {
                ++runs;
                game.start(Harness::Mode::survival);
            }
        }
        std::cout << runs << " survival runs, the last in zone " << SequenceManager::zone() << "\n";
        game.press(Keys::pause);
    };

    survive(AN_HOUR / 10);
    const Count before = countOnTheMap();
    survive(2 * AN_HOUR);
    expectNoGrowth(before, countOnTheMap());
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
