/*
 * Holds the single fast mode flag and the button that flips it, redraws and saves.
 */
#include "module/interfaces/buttons/ButtonFastMode.h"

#include "module/system/SaveManager.h"

namespace thornvale {

namespace {

bool fastMode = false;

} // namespace

void ButtonFastMode::init()
{
    ButtonCore::init();
    setTooltip("tooltipFastMode", 0, false, 0, -14.5);
}

bool ButtonFastMode::enabled()
{
    return fastMode;
}

void ButtonFastMode::setEnabled(bool on)
{
    fastMode = on;
}

void ButtonFastMode::_addListeners()
{
    ButtonCore::_addListeners();
    // setEnabled does not redraw, so the frame is brought in line with the flag whenever the
    // listeners are added.
    _showState();
}

void ButtonFastMode::_click(const Event& event)
{
    ButtonCore::_click(event);
    fastMode = !fastMode;
    _showState();
    SaveManager::saveSystemInfo();
}

void ButtonFastMode::_showState()
{
    stopAt(fastMode ? 2 : 1);
}

} // namespace thornvale
