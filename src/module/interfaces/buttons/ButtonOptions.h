#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"

namespace thornvale {

/// Opens the options screen.
class ButtonOptions : public ButtonCore {
public:
    void init();
};

} // namespace thornvale
