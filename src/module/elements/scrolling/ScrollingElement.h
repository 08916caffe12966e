#pragma once

#include "module/elements/Element.h"

namespace thornvale {

/// Moves left with the world and goes once it is well past the left edge.
class ScrollingElement : public Element {
public:
    /// Below 1 for what lies further back.
    void setScrollingCoef(double coef) { _scrollingCoef = coef; }

protected:
    void _manage() override;

    double _scrollingCoef = 1;
};

} // namespace thornvale
