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
#include "support/EventCounter.h"

#include <gtest/gtest.h>

namespace thornvale {

/// A run on empty ground at a fixed speed, into which a test puts the few things that it is about.
class LevelFixture : public testing::Test {
protected:
    static constexpr int LEFT = 37, JUMP = 38, RIGHT = 39, DOWN = 40;
    static constexpr int SLIDE = 'Z', THROW = 'X', PAUSE = 'P', ENTER = 13;
    static constexpr double HERO_X = 200;
    /// Where the hero's feet are on the ground.
    static constexpr double GROUND = 551;

    /// A player who has seen every pop-up.
    LevelFixture();

    static Game& game() { return Main::game(); }
    static Prowler& hero() { return game().prowler(); }
    static int stat(std::string_view name) { return StatsManager::game().getInt(name); }

    /// Starts a run with every skill learned and the hero at HERO_X. Zone 10 allows every enemy.
    void startEmpty(Harness::Mode mode, int number, double speed = 5);
    void startEmpty(int zone = 10, double speed = 5) { startEmpty(Harness::Mode::zone, zone, speed); }
    /// Drops any run and held keys, and starts from the same seed with the hero running in at x 150.
    void startAfresh(double speed, int zone = 10);

    /// Brings in a chunk of these placements, with its origin under the hero. The ground's top is at y -10.
    Ref<Sequence> lay(const std::string& placements) { return _addChunk(placements, hero().x(), 2000); }
    /// Like `lay`, but the placements' x is the screen's.
    Sequence& place(const std::string& placements) { return *_addChunk(placements, 0, 4000); }

    /// The number of frames until `done` holds; -1 if it does not within the limit.
    int framesUntil(const std::function<bool()>& done, int limit = 1000);
    int framesUntilShown(std::string_view screen);
    /// The least y that the hero's feet reach in the next frames.
    double peakWithin(int frameCount);

    /// Presses and releases a key between two frames.
    void tap(int key);
    /// Pauses by the key, waits, and sits through the countdown.
    void takeABreak();
    /// Throws the hero off the left of the screen.
    void die();

    Harness play;

private:
    void _startWithoutStream(Harness::Mode mode, int number, double speed);
    Ref<Sequence> _addChunk(const std::string& placements, double x, int length);

    int _chunks = 0;
};

} // namespace thornvale
