#pragma once

namespace thornvale {

/// The account of a survival run: distance and score with their records and trophies, then the glimons.
class SurvivalResult {
public:
    /// Puts the screen in its waiting state.
    static void reset();
    /// Starts the account, which ends by calling Game::endSurvivalResults.
    static void display();
};

} // namespace thornvale
