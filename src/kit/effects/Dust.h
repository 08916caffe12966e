#pragma once

#include "kit/effects/Mover.h"

namespace thornvale {

/// A puff that drifts up and to the left, and is gone after 15 frames.
class Dust : public Mover {
public:
    void init();

protected:
    void _manage() override;

private:
    double _speedX = 0;
    double _speedY = 0;
    double _speedRotation = 0;
};

} // namespace thornvale
