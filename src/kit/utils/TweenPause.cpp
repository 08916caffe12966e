/*
 * Ties one tween to the stage's stop, pause and resume events, and undoes all of that in _untie(),
 * reached when the tween completes or the game stops. The tween is held weakly, so the handlers
 * lock it first and skip it once it is gone.
 */
#include "kit/utils/TweenPause.h"

#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"

namespace thornvale {

void TweenPause::init(Tween& tween)
{
    _tween = ref(&tween);
    tween.listen(Event::COMPLETE, {this, &TweenPause::_untie});
    Global::stage().listen(SystemEvent::GAME_STOP, {this, &TweenPause::stop});
    Global::stage().listen(SystemEvent::GAME_PAUSED, {this, &TweenPause::_pause});
    Global::stage().listen(SystemEvent::GAME_RESUMED, {this, &TweenPause::_resume});
    // Matched by letGo() in _untie(), so both endings, completion and stop(), give up this hold.
    keepAlive();
}

void TweenPause::stop()
{
    _untie();
    if (const Ref<Tween> tween = _tween.lock(); tween && _autoKill)
        tween->kill();
}

void TweenPause::_pause()
{
    if (const Ref<Tween> tween = _tween.lock())
        tween->pause();
}

void TweenPause::_resume()
{
    if (const Ref<Tween> tween = _tween.lock())
        tween->resume();
}

void TweenPause::_untie()
{
    if (const Ref<Tween> tween = _tween.lock())
        tween->unlisten(Event::COMPLETE, {this, &TweenPause::_untie});
    Global::stage().unlisten(SystemEvent::GAME_STOP, {this, &TweenPause::stop});
    Global::stage().unlisten(SystemEvent::GAME_PAUSED, {this, &TweenPause::_pause});
    Global::stage().unlisten(SystemEvent::GAME_RESUMED, {this, &TweenPause::_resume});
    letGo();
}

} // namespace thornvale
