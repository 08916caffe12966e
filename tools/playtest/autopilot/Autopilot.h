#pragma once

#include "playtest/autopilot/Controls.h"
#include "playtest/autopilot/Goal.h"

#include <vector>

namespace thornvale {

class Harness;

/// Plays the run that is going until it ends or `frames` are used, by key and pointer events alone. It
/// looks ahead, and takes back its last seconds of mistakes, only in forked copies of the game: the real
/// one sees a single, honest play. Gives the moves that it made.
std::vector<Held> autopilot(Harness& game, int frames, Goal goal = {});

} // namespace thornvale
