#pragma once

#include "module/interfaces/buttons/ButtonPadlocked.h"

namespace thornvale {

/// One of the five arena fights, which a click starts at once.
class ButtonArena : public ButtonPadlocked {
protected:
    bool _tryUnlock() override;
    void _init() override;
    void _update() override;
    void _click(const Event& event) override;
};

} // namespace thornvale
