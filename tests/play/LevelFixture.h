#pragma once

#include "kit/system/Global.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/elements/scrolling/Sequence.h"
#include "module/game/Game.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/Menu.h"
#include "module/system/StatsManager.h"
#include "platform/library/Library.h"
#include "playtest/Harness.h"

#include <gtest/gtest.h>

namespace thornvale {

/// Counts an event, on the stage unless told where.
class EventCount : public Object {
public:
    void init(EventName type, Object& source = Global::stage())
    {
        source.listen(type, {this, &EventCount::_count});
    }

    int count = 0;

private:
    void _count() { ++count; }
};

/// A run whose level holds only what the test lays out.
class LevelFixture : public testing::Test {
protected:
    static constexpr int UP = 38, DOWN = 40, SLIDE = 'Z', THROW = 'X', PAUSE = 'P', ENTER = 13;
    static constexpr double HERO_X = 200;
    static constexpr double ON_GROUND = 551;

    /// A player who has seen every pop-up.
    LevelFixture()
    {
        Menu::setHasSelectedKeys(true);
        for (const char* counter : {"armoritemGot", "projectileitemGot", "flowerGot"})
            StatsManager::general().set(counter, 5);
    }

    static Game& game() { return Main::game(); }
    static Prowler& hero() { return game().prowler(); }

    /// Starts a run without its stream, at a fixed speed, with the hero on the ground at HERO_X.
    void startEmpty(Harness::Mode mode, int number, double speed = 5)
    {
        play.learnSkillsOf(10);
        play.start(mode, number);
        SequenceManager::stop();
        game().sequences().removeChildren();
        ScrollingManager::blockSpeedAt(speed);
        play.step(30);
        hero().setX(HERO_X);
    }
    void startEmpty(int zone = 10, double speed = 5) { startEmpty(Harness::Mode::zone, zone, speed); }

    /// Brings in a chunk of these placements, with its origin under the hero.
    Ref<Sequence> lay(const std::string& placements)
    {
        const std::string name = "Fixture" + std::to_string(++_chunks);
        Library::addClips(R"(<library><clip class="Sequence" bounds="0 -560 2000 600" name=")" + name +
                              "\">" + placements + "</clip></library>",
                          name);
        const Ref<Sequence> chunk = create<Sequence>(name);
        chunk->setX(hero().x());
        return chunk;
    }

    /// The number of frames until `done` holds; -1 if it does not within the limit.
    template <class Condition>
    int framesUntil(Condition done, int limit = 1000)
    {
        for (int frame = 0; frame <= limit; ++frame, play.step())
            if (done())
                return frame;
        return -1;
    }
    int framesUntilShown(std::string_view screen)
    {
        return framesUntil([&] { return play.shows(screen); });
    }

    /// The least y that the hero's feet reach in the next frames.
    double peakWithin(int frameCount)
    {
        double peak = hero().y();
        for (; frameCount > 0; --frameCount) {
            play.step();
            peak = std::min(peak, hero().y());
        }
        return peak;
    }

    /// Pauses by the key, waits, and sits through the countdown.
    void takeABreak()
    {
        play.press(PAUSE, 50);
        ASSERT_TRUE(game().gamePaused());
        play.press(PAUSE, 36);
        ASSERT_FALSE(game().gamePaused());
    }

    /// Throws the hero off the left of the screen.
    void die()
    {
        hero().setX(-400);
        play.step();
        ASSERT_TRUE(hero().dead());
    }

    Harness play;

private:
    int _chunks = 0;
};

} // namespace thornvale
