#pragma once

#include "kit/animations/AnimationEvent.h"
#include "kit/animations/AnimationOnce.h"
#include "platform/library/Parameters.h"

namespace thornvale {

/// A clip that plays once, as soon as it exists.
class AnimationPlay : public AnimationOnce {
public:
    static void describe(Parameters<AnimationPlay>& parameters);

    bool removeWhenEnd() const { return _removeWhenEnd; }
    void setRemoveWhenEnd(bool remove) { _removeWhenEnd = remove; }

protected:
    void _resume() override;
    void _reachEnd() override;

private:
    bool _removeWhenEnd = false;
};

} // namespace thornvale
