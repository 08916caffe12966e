#pragma once

namespace thornvale {

/// Sends the player's bests and progress to the web portal, when the game runs on its pages.
class Vnk {
public:
    static void submitChallenge();
    static void submitGeneral();
    static void submitSurvival();
};

} // namespace thornvale
