#pragma once

#include "playtest/autopilot/Controls.h"
#include "playtest/autopilot/Snapshot.h"

#include <array>
#include <random>

namespace thornvale {

class Judge;

/// Keeps a plan for the next few seconds, and improves it by trying variations and taking them back.
/// The controls and the judge must be on the heap, so that they go back with the game.
class Planner {
public:
    static constexpr int HORIZON = 20;

    /// `effort` multiplies the number of variations tried.
    Planner(Controls& controls, Judge& judge, std::uint32_t seed, int effort);

    void think();
    /// Takes the next move off the plan.
    Held next();

private:
    using Plan = std::array<Held, HORIZON>;

    struct Outcome {
        double value;
        bool harmless;
        /// The move since which a target has lain behind the hero, or -1.
        int passedAt = -1;
    };

    Outcome _try(const Plan& plan);
    Outcome _play(const Plan& plan);
    Plan _vary(Plan plan);
    Plan _mend(Plan plan, int passedAt);
    void _addGesture(Plan& plan, int start);
    int _below(int bound) { return static_cast<int>(_random() % bound); }

    Controls& _controls;
    Judge& _judge;
    std::mt19937 _random;
    int _effort;
    Plan _plan{};
    Snapshot _snapshot;
};

} // namespace thornvale
