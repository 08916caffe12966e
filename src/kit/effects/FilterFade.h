#pragma once

#include "platform/display/Node.h"

namespace thornvale {

/// Whitens an object and lets it fade back, by `step` a frame. It replaces the object's filters.
class FilterFade : public Object {
public:
    void init(Node& target, double intensity, double step);

    bool running() const { return _running; }

private:
    void _manage();
    void _pause();
    void _resume();
    void _end();

    std::weak_ptr<Node> _target;
    double _intensity = 0;
    double _identity = 1;
    double _step = 0;
    bool _running = false;
};

} // namespace thornvale
