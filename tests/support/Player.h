#pragma once

#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Game.h"
#include "playtest/Harness.h"
#include "playtest/autopilot/Autopilot.h"
#include "support/WarningLog.h"

#include <gmock/gmock.h>

namespace thornvale {

/// Somebody who has only the keys and the pointer, and before whom the game must never log a warning.
class Player : public testing::Test {
protected:
    static constexpr int PATIENCE = 1500;

    void TearDown() override { EXPECT_THAT(warnings.lines, testing::IsEmpty()); }

    /// Waits for a button to come to rest within reach, and clicks it.
    [[nodiscard]] bool click(std::string_view what)
    {
        for (int waited = 0; waited < PATIENCE; waited += 30) {
            game.step(30);
            if (game.click(what))
                return true;
        }
        return false;
    }

    [[nodiscard]] bool sees(std::string_view screen)
    {
        return game.stepUntil([&] { return game.shows(screen); }, PATIENCE);
    }

    /// Lets the autopilot play the run that is going; false if the hero falls or it does not end.
    [[nodiscard]] bool wins(Goal goal = {})
    {
        autopilot(game, 20'000, goal);
        return Controls::runIsOver() && !Main::game().prowler().dead();
    }

    WarningLog warnings;
    Harness game;
};

} // namespace thornvale
