/*
 * Decides when a stage button is redrawn, and leaves the drawing to the derived _update. Redraws
 * come when listeners are added, on the first frame, after an unlock and when all saves are
 * cleared. They go through _refresh, which does nothing while id is -1.
 */
#include "module/interfaces/buttons/ButtonStage.h"

#include "kit/effects/FilterFade.h"
#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "module/system/Records.h"
#include "module/system/Sounds.h"
#include "platform/tween/Tween.h"

namespace thornvale {

void ButtonStage::describe(Parameters<ButtonStage>& parameters)
{
    parameters.add("id", &ButtonStage::id);
}

void ButtonStage::init()
{
    ButtonCore::init();
    onFrame(&ButtonStage::_init);
    setEffects(false, false);
}

void ButtonStage::_addListeners()
{
    ButtonCore::_addListeners();
    Global::stage().listen(SystemEvent::CLEAR_ALL_SAVE, {this, &ButtonStage::_refresh});
    _refresh();
}

void ButtonStage::_removeListeners()
{
    ButtonCore::_removeListeners();
    Global::stage().unlisten(SystemEvent::CLEAR_ALL_SAVE, {this, &ButtonStage::_refresh});
}

void ButtonStage::_init()
{
    // The handler takes itself off, so this runs for one frame only.
    offFrame(&ButtonStage::_init);
    _refresh();
}

void ButtonStage::_unlock()
{
    // The button starts 20 below its place and springs back up to it.
    tween(*this, frames(30)).from(Prop::y, y() + 20).ease(Ease::elasticOut);
    make<FilterFade>(*this, 0.8, 0.075);
    Sounds::contentUnlock().read(0.2);
    Sounds::openChest().read(0.25);
    _refresh();
}

void ButtonStage::_refresh()
{
    if (id != -1)
        _update();
}

void ButtonStage::_showStatus(int status, double lockedBrightness)
{
    // The status is used directly as a frame number, so the Status values and the order of the
    // button's frames must agree.
    stopAt(status);
    if (status == Status::LOCKED)
        disable(lockedBrightness);
    else
        enable();
}

} // namespace thornvale
