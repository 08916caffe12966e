/*
 * Adds a padlock and a delayed unlocking to stage buttons. Adding the listeners draws the stage
 * first, then asks _tryUnlock, and a stage that has just opened plays its unlock 15 frames later.
 */
#include "module/interfaces/buttons/ButtonPadlocked.h"

#include "kit/system/TextLanguage.h"
#include "module/system/Records.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace thornvale {

void ButtonPadlocked::init()
{
    ButtonStage::init();
    setHasTween(true);
}

void ButtonPadlocked::_addListeners()
{
    ButtonStage::_addListeners();
    // An unlock's flash leaves its tint behind when the panel goes before it has faded.
    setFilters({});
    if (id != -1 && _tryUnlock())
        delayedCall(frames(15), callback(&ButtonPadlocked::_unlock));
}

void ButtonPadlocked::_unlock()
{
    // The base redraws the stage, which leaves the padlock on its last frame, so the opening has
    // to be started afterwards to be seen.
    ButtonStage::_unlock();
    child<Clip>("padlock").playFrom(2);
}

void ButtonPadlocked::_rollOver(const Event& event)
{
    ButtonStage::_rollOver(event);
    // A locked stage takes no pointer, so the padlock can go straight to open here.
    _showPadlock(true);
}

void ButtonPadlocked::_showStage(int status, const std::string& titleId)
{
    _showStatus(status, 0);
    child<TextField>("title").setText(TextLanguage::getText(titleId));
    _showPadlock(status != Status::LOCKED);
}

void ButtonPadlocked::_showPadlock(bool open)
{
    Clip& padlock = child<Clip>("padlock");
    padlock.stopAt(open ? padlock.totalFrames() : 1);
}

} // namespace thornvale
