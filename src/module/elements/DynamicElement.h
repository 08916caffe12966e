#pragma once

#include "module/elements/Element.h"
#include "platform/library/Parameters.h"

namespace thornvale {

/// An element that may be absent, and that lies a random way off its place.
class DynamicElement : public Element {
public:
    static void describe(Parameters<DynamicElement>& parameters);

    double randX = 0;
    double randY = 0;
    /// The chance, in percent, that it is there.
    double popRate = 100;

protected:
    void _firstFrame() override;
};

} // namespace thornvale
