#pragma once

#include "platform/display/Canvas.h"
#include "platform/display/Node.h"

namespace thornvale {

/// A rectangle that has bounds and takes the pointer but is not seen.
class Box : public Node {
public:
    Box(Point size, Color color) : _size(size), _color(color) {}

    void paint(Canvas& canvas) const override { canvas.drawBox(_measure(), _color); }

protected:
    Rect _measure() const override { return {0, 0, _size.x, _size.y}; }

private:
    Point _size;
    Color _color;
};

} // namespace thornvale
