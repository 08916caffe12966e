#pragma once

namespace thornvale {

class Container;

/// The account of a zone, won or lost, given line by line. The player can hurry it once.
class GameResult {
public:
    /// Puts the screen in its waiting state.
    static void reset();
    /// Starts the account, which ends by calling Game::endGameResults.
    static void display();

    /// The star counter takes a star that has just been credited.
    static void displayNewStar();
    /// Shows what a badge paid: 0 cleared, 1 perfect, 2 at 100 %.
    static void displayBadgeReward(int index);
    static Container& particles();
};

} // namespace thornvale
