#pragma once

namespace thornvale {

/// The account of a challenge: successes, misses, the score and the stars that it earns.
class ChallengeResult {
public:
    /// Puts the screen in its waiting state.
    static void reset();
    /// Starts the account, which ends by calling Game::endChallengeResults.
    static void display();
    /// Pays and shows the reward of a star, from 0 to 2.
    static void displayReward(int index);
};

} // namespace thornvale
