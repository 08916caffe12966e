#pragma once

namespace thornvale {

class Harness;

/// Presses keys, clicks and changes the focus at random. False, at once, if the game stays so long on one
/// screen that there can be no way on from it.
bool monkey(Harness& game, int frames);

} // namespace thornvale
