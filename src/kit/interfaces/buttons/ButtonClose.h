#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"

namespace thornvale {

/// Hides the screen that holds it.
class ButtonClose : public ButtonCore {
public:
    void init();

protected:
    void _click(const Event& event) override;
};

} // namespace thornvale
