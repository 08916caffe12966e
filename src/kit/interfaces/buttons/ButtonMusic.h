/*
 * Toggles the music setting: `ButtonSwitch` handles the click and the frame, and this class
 * supplies the setting.
 */
#pragma once

#include "kit/interfaces/buttons/ButtonSwitch.h"
#include "kit/system/Settings.h"

namespace thornvale {

class ButtonMusic : public ButtonSwitch {
protected:
    bool _isOn() const override { return Settings::music(); }
    void _setOn(bool on) override { Settings::setMusic(on); }
};

} // namespace thornvale
