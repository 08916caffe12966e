#pragma once

#include "module/interfaces/buttons/ButtonPadlocked.h"

namespace thornvale {

/// One of the sixteen challenges, with its stars and, if it is endless, its best score.
class ButtonChallenge : public ButtonPadlocked {
protected:
    bool _tryUnlock() override;
    void _update() override;
    void _click(const Event& event) override;
};

} // namespace thornvale
