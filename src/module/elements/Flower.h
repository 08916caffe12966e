#pragma once

#include "module/elements/DynamicElement.h"

namespace thornvale {

/// A gift for the spirit girl. The level offers one at a time, and only to an empty hand.
class Flower : public DynamicElement {
public:
    /// The chance, in percent, before luck.
    static inline int POP_RATE = 20;

    void init();

protected:
    void _firstFrame() override;
    void _manage() override;
    void _removeListeners() override;
};

} // namespace thornvale
