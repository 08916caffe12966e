/*
 * Flips a setting on each click and shows its state, read afresh through `_isOn` each time.
 */
#include "kit/interfaces/buttons/ButtonSwitch.h"

namespace thornvale {

void ButtonSwitch::_addListeners()
{
    _refresh();
    ButtonCore::_addListeners();
}

void ButtonSwitch::_click(const Event& event)
{
    ButtonCore::_click(event);
    _setOn(!_isOn());
    _refresh();
}

} // namespace thornvale
