#pragma once

#include "module/system/Records.h"

namespace thornvale {

class Clip;
class TextField;

/// The statuses and stars of the sixteen challenges, their rewards and the order in which they open.
class ChallengesStats {
public:
    static constexpr int NB_CHALLENGE = 16;

    /// By challenge number; entry 0 is unused.
    using StatusTable = std::array<int, NB_CHALLENGE + 1>;
    using StarsTable = std::array<Marks, NB_CHALLENGE + 1>;

    static StatusTable& status();
    static StarsTable& stars();
    static const StarsTable& starsTemp();

    static void init();
    /// A status only rises.
    static void setStatus(int challenge, int value);
    /// Opens the first challenge of each kind.
    static void unlock();
    /// Opens a locked challenge whose predecessor has all its stars, and tells whether it did.
    static bool tryUnlock(int challenge);
    /// These two act on the current challenge.
    static void checkCompleteStars(int score);
    static void completeLevel();
    static void updateTemp();

    static bool unlocked();
    static bool gotNew();
    static bool gotAllStars(int challenge);
    static bool isComplete(int challenge, int star);
    /// The glimons that a star (from 0) of the current challenge pays.
    static int getReward(int star);
    /// The stars of one kind: of `first`, the two after it, and `endless`.
    static int getNbStars(int first, int endless);
    static int totalNbStars();

    static void display(const StarsTable& table, int challenge, Clip& stars, TextField* best = nullptr,
                        bool withRequirements = false);
    /// Awards the run's stars, reveals the new ones and tells how many they are.
    static int displayStarsResult(int challenge, Clip& stars, int spacing);
};

} // namespace thornvale
