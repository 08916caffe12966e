#pragma once

#include "platform/tween/Tween.h"

namespace thornvale {

/// Ties a tween to the run: it pauses and resumes with the game and is killed when the run stops. It needs
/// no owner: `make<TweenPause>(tween(node, frames(5)).to(Prop::alpha, 0));`
class TweenPause : public Object {
public:
    void init(Tween& tween);

    /// Unties the tween and, with auto-kill on, ends it where it stands without its callback.
    void stop();
    void setAutoKill(bool autoKill) { _autoKill = autoKill; }

private:
    void _pause();
    void _resume();
    void _untie();

    /// Weak, as a tween keeps its target alive and the target may own this.
    std::weak_ptr<Tween> _tween;
    bool _autoKill = true;
};

} // namespace thornvale
