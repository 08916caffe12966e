/*
 * Hides the surrounding `Screen` on a click, after the base has played the sound and run the click
 * function.
 */
#include "kit/interfaces/buttons/ButtonClose.h"

#include "kit/interfaces/Screen.h"
#include "kit/utils/Service.h"

namespace thornvale {

void ButtonClose::init()
{
    ButtonCore::init();
    // Frame 2, if there is one, replaces the growth as the roll-over effect.
    const bool hasOverFrame = totalFrames() > 1;
    setEffects(!hasOverFrame, hasOverFrame);
}

void ButtonClose::_click(const Event& event)
{
    ButtonCore::_click(event);
    if (Screen* screen = Service::findParent<Screen>(*this))
        screen->hide();
}

} // namespace thornvale
