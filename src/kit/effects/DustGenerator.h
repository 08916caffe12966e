#pragma once

#include "kit/animations/PauseObject.h"

namespace thornvale {

class Delay;

/// Leaves `nb` puffs at an offset from a target that shares its container's coordinates.
class DustGenerator : public PauseObject {
public:
    void init(Container& container, Node& target, int nb, double delayF, double randF, double x = 0,
              double y = 0);

    void start();
    /// For good: a stopped emitter cannot be started again.
    void stop();

protected:
    void _pause() override;
    void _resume() override;

private:
    void _puff();

    Ref<Delay> _delay;
    std::weak_ptr<Node> _target;
    double _x = 0;
    double _y = 0;
};

} // namespace thornvale
