#pragma once

#include "module/system/Records.h"

namespace thornvale {

class Clip;
class Node;

/// How the records show their marks, and bring on the new ones.
namespace Reveal {

/// Child `n1`, `n2` or `n3` of a row of marks.
Clip& mark(const Clip& row, int index);
/// Puts each mark of a row on frame 2 if it is earned, else on frame 1.
void drawMarks(const Clip& row, const Marks& earned);
/// A burst of sparks where the node stands.
void shine(Node& node);
/// The node springs down to its size from `scale` times it, and shines.
void springIn(Node& node, double scale);
/// The lower half of a heavy prize's fall: the thud, its jingle, sparks and a rebound.
void land(Node& prize, int jingle);

} // namespace Reveal

} // namespace thornvale
