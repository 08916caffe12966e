#pragma once

#include "kit/animations/AnimationStop.h"
#include "platform/library/Parameters.h"

namespace thornvale {

/// The spirit girl, who trades a power-up for the hero's flower. She only shows herself to a hero who
/// carries one, and he loses it if he runs past her.
class Glimette : public AnimationStop {
public:
    void init();
    static void describe(Parameters<Glimette>& parameters);

    double randX = 0;
    /// Accepted from a placement, but every girl has the same chance.
    double popRate = 100;

private:
    void _firstFrame();
    void _manage();
    void _receiveFlower();
    void _leave();

    bool _counted = false;
};

} // namespace thornvale
