#pragma once

#include "kit/interfaces/buttons/ButtonCore.h"

namespace thornvale {

/// A button that toggles a setting: frame 1 while it is on, frame 2 while it is off.
class ButtonSwitch : public ButtonCore {
protected:
    virtual bool _isOn() const = 0;
    virtual void _setOn(bool on) = 0;

    void _addListeners() override;
    void _click(const Event& event) override;

private:
    void _refresh() { stopAt(_isOn() ? 1 : 2); }
};

} // namespace thornvale
