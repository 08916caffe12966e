#pragma once

#include "playtest/autopilot/Controls.h"
#include "playtest/autopilot/Goal.h"

#include <string>
#include <vector>

namespace thornvale {

class Harness;

/// Plays the run that is going until it ends or `frames` are used, by key and pointer events alone. It
/// looks ahead, and takes back its last seconds of mistakes, only in forked copies of the game: the real
/// one sees a single, honest play. Gives the moves that it made.
std::vector<Held> autopilot(Harness& game, int frames, Goal goal = {});

enum class Tape { record, replay };

/// From now on the moves of each `autopilot` call are written to, or taken from, a file whose name begins
/// with `prefix`. Searching is far too slow under the sanitizers, but playing the same moves again is not.
void useTape(Tape mode, std::string prefix);

} // namespace thornvale
