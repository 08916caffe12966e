#pragma once

#include "kit/animations/AnimationPlay.h"

namespace thornvale {

/// Dark Vorn's last spell goes off in his hands.
class OutroBoss3 : public AnimationPlay {
public:
    /// One of the small explosions that lead up to the blast.
    void explode();

protected:
    void _cue(int frame) override;

private:
    void _blast();
    void _releaseParticles();
};

} // namespace thornvale
