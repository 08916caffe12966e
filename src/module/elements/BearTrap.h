#pragma once

#include "module/elements/Element.h"

namespace thornvale {

/// Snaps shut under a hero on the ground and trips him, once.
class BearTrap : public Element {
protected:
    void _manage() override;
};

} // namespace thornvale
