#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"

namespace thornvale {

/// The switch of fast mode, which speeds up campaign and survival runs.
class ButtonFastMode : public ButtonCore {
public:
    void init();

    /// Whether fast mode is on. The setter does not save.
    static bool enabled();
    static void setEnabled(bool on);

protected:
    void _addListeners() override;
    void _click(const Event& event) override;

private:
    void _showState();
};

} // namespace thornvale
