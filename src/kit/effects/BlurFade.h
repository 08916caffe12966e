#pragma once

#include "platform/display/Node.h"

namespace thornvale {

/// Eases a blur on an object between two strengths. It does not pause with the game.
class BlurFade : public Object {
public:
    void init(Node& target, double fromX, double fromY, double toX, double toY, int durationF,
              int delayF = 1);

private:
    BlurFilter _blur;
};

} // namespace thornvale
