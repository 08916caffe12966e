/*
 * Ties a clip to the stage's pause and resume events for the time between its own added and
 * removed events. Subclasses take part by overriding _pause and _resume. An init that hides this
 * one has to call it, as the whole chain starts there.
 */
#include "kit/animations/PauseObject.h"

#include "kit/system/GameHooks.h"
#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"

namespace thornvale {

void PauseObject::init()
{
    Clip::init();
    listen(Event::ADDED, {this, &PauseObject::_followPause});
    listen(Event::REMOVED, {this, &PauseObject::_ignorePause});
}

void PauseObject::_followPause()
{
    // The event that began a running pause has already passed, so its effect is made up for here;
    // the resume event then arrives as usual.
    if (GameHooks::current().gamePaused())
        _pause();
    Global::stage().listen(SystemEvent::GAME_PAUSED, {this, &PauseObject::_pause});
    Global::stage().listen(SystemEvent::GAME_RESUMED, {this, &PauseObject::_resume});
}

void PauseObject::_ignorePause()
{
    Global::stage().unlisten(SystemEvent::GAME_PAUSED, {this, &PauseObject::_pause});
    Global::stage().unlisten(SystemEvent::GAME_RESUMED, {this, &PauseObject::_resume});
}

} // namespace thornvale
