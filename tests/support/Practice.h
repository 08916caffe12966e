#pragma once

#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/elements/scrolling/Sequence.h"
#include "module/game/Game.h"
#include "playtest/Harness.h"

#include <gtest/gtest.h>

namespace thornvale {

/// A run on empty ground at a fixed speed, into which a test puts the few things that it is about.
class Practice : public testing::Test {
protected:
    static constexpr int LEFT = 37;
    static constexpr int JUMP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int THROW = 88;
    static constexpr int SLIDE = 90;
    /// Where the hero's feet are on the ground.
    static constexpr double GROUND = 551;

    /// Starts afresh, with every skill learned and the hero running at x 150. Zone 10 allows every enemy.
    void begin(double speed, int zone = 10);
    /// Adds a chunk of these placements. Their x is the screen's, and the ground's top is at y -10.
    Sequence& place(const std::string& placements);
    /// The frames until `done` holds; -1 if it never does.
    int framesUntil(const std::function<bool()>& done, int limit = 300);
    /// Presses and releases a key between two frames.
    void tap(int key);

    static Prowler& hero() { return Main::game().prowler(); }
    static int stat(std::string_view name);

    Harness play;

private:
    int _chunks = 0;
};

} // namespace thornvale
