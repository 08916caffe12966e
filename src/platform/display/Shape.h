/*
 * Paints, measures and names a node straight from a library definition, which is held by reference
 * and so must outlive each shape made from it.
 */
#pragma once

#include "platform/display/Canvas.h"
#include "platform/display/Node.h"
#include "platform/library/Definitions.h"

namespace thornvale {

/// A drawing from the library.
class Shape : public Node {
public:
    explicit Shape(const ShapeDef& definition) : _definition(definition) {}

    std::string className() const override { return _definition.name; }
    void paint(Canvas& canvas) const override { canvas.drawShape(_definition); }

protected:
    Rect _measure() const override { return _definition.bounds; }

private:
    const ShapeDef& _definition;
};

} // namespace thornvale
