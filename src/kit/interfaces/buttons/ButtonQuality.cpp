/*
 * Steps through its frames on each click and stores the new frame's label as the quality setting.
 * When shown, it goes to the frame of the stored quality, or to "medium" if no frame has that
 * label.
 */
#include "kit/interfaces/buttons/ButtonQuality.h"

#include "kit/system/Settings.h"

namespace thornvale {

namespace {

bool appliesDirectly = true;

} // namespace

void ButtonQuality::setDirectApply(bool directApply)
{
    appliesDirectly = directApply;
}

void ButtonQuality::_addListeners()
{
    stopAt(hasLabel(Settings::quality()) ? Settings::quality() : "medium");
    ButtonCore::_addListeners();
}

void ButtonQuality::_click(const Event& event)
{
    ButtonCore::_click(event);
    // Wraps round: with three frames, 2 gives 3 and 3 gives 1. The label must be read after this
    // step.
    stopAt(currentFrame() % totalFrames() + 1);
    Settings::setQuality(currentLabel());
    if (appliesDirectly)
        Settings::applyQuality();
}

} // namespace thornvale
