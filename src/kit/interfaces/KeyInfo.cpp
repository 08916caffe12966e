/*
 * Keeps a key cap in step with its control while it is on the display. Entering starts a frame
 * handler that runs once and a stage listener for changed bindings; leaving ends both.
 */
#include "kit/interfaces/KeyInfo.h"

#include "kit/interfaces/TextFieldMax.h"
#include "kit/system/GameHooks.h"
#include "kit/system/Global.h"

namespace thornvale {

void KeyInfo::describe(Parameters<KeyInfo>& parameters)
{
    parameters.add("id", &KeyInfo::id);
}

void KeyInfo::init()
{
    Clip::init();
    const GameHooks& hooks = GameHooks::current();
    _cap.attach(*this, *make<TextFieldMax>(*this, 0, 0, hooks.keyInfo, "", hooks.filterKeyInfo));
    listen(Event::ADDED, {this, &KeyInfo::_enterDisplay});
    listen(Event::REMOVED, {this, &KeyInfo::_leaveDisplay});
}

void KeyInfo::_enterDisplay()
{
    // `id` is first read on a frame or at an UPDATE_CONTROL, so it can still be set after `init`.
    onFrame(&KeyInfo::_firstFrame);
    Global::stage().listen(InterfaceEvent::UPDATE_CONTROL, {this, &KeyInfo::update});
}

void KeyInfo::_leaveDisplay()
{
    offFrame(&KeyInfo::_firstFrame);
    Global::stage().unlisten(InterfaceEvent::UPDATE_CONTROL, {this, &KeyInfo::update});
}

void KeyInfo::_firstFrame()
{
    offFrame(&KeyInfo::_firstFrame);
    update();
}

} // namespace thornvale
