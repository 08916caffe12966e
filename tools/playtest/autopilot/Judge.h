#pragma once

#include "platform/display/Node.h"
#include "playtest/autopilot/Goal.h"

namespace thornvale {

/// Watches a run, move by move, and says how well it serves the goal. It only reads.
class Judge {
public:
    explicit Judge(Goal goal);

    /// After each move.
    void observe();
    /// How far the goal has come, in points: about 100 for each thing done.
    double progress() const;
    /// How often something has happened that is worth going back to undo.
    int setbacks() const;
    /// Whether only projectiles score.
    bool shoots() const;
    /// Whether a challenge's target lies behind the hero, not yet counted as missed.
    bool passesBy() const;
    /// How many variations of a safe plan are worth trying for the goal's sake.
    int eagerness() const;

    /// Picks what the hero should get close to from here on, and forgets how close he has been.
    void chooseTargets();
    /// Points for having come close to the targets, which leads the search to what it has not yet reached.
    /// In a challenge, a loss for each target passed by, the smaller the closer he came.
    double closeness() const;

    struct Taste;

private:
    struct Target {
        Ref<Node> node;
        double nearest;
    };

    bool _done() const;
    bool _overdue(const Target& target) const;
    bool _wants(Node& node) const;
    void _collectTargets(Node& node, int depth);
    void _watchStreak(double streak, double worthKeeping);

    Goal _goal;
    const Taste* _taste;
    std::vector<Target> _targets;
    int _lostChances = 0;
    int _framesAloft = 0;
    double _streak = 0;
    double _highest = 0;
    int _bossLife = 0;
    int _bossHits = 0;
};

} // namespace thornvale
