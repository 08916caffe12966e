#pragma once

#include "module/elements/Element.h"

namespace thornvale {

/// A ring that catches the hero in the air, to swing him round and fling him up.
class SwingPoint : public Element {
protected:
    void _manage() override;
};

} // namespace thornvale
