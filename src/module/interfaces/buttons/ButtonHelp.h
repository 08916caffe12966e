#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"

namespace thornvale {

/// Opens the glim book on its help pages.
class ButtonHelp : public ButtonCore {
public:
    void init();
};

} // namespace thornvale
