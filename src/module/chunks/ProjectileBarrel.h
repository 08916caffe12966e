#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// A barrel with three projectile pick-ups. It is not shown when none of them is in the run.
class ProjectileBarrel : public Clip {
protected:
    void _cue(int frame) override
    {
        if (frame != 2)
            return;
        stop();
        setVisible(child("proj1").visible() || child("proj2").visible() || child("proj3").visible());
    }
};

} // namespace thornvale
