/*
 * Toggles the sound effects setting through `ButtonSwitch`, which handles the click and the frame.
 */
#pragma once

#include "kit/interfaces/buttons/ButtonSwitch.h"
#include "kit/system/Settings.h"

namespace thornvale {

class ButtonSounds : public ButtonSwitch {
protected:
    bool _isOn() const override { return Settings::sounds(); }
    void _setOn(bool on) override { Settings::setSounds(on); }
};

} // namespace thornvale
