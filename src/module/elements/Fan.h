#pragma once

#include "module/elements/Element.h"

namespace thornvale {

/// Lifts a hero who glides over it, the harder the nearer he is.
class Fan : public Element {
protected:
    void _manage() override;
};

} // namespace thornvale
