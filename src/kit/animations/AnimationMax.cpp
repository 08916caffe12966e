#include "kit/animations/AnimationMax.h"

#include "kit/animations/AnimationEvent.h"

namespace thornvale {

void AnimationMax::init(Container& container, Clip& move, bool checkEnd, Callback function, bool blocking)
{
    PauseObject::init();
    _move = ref(&move);
    _mustCheckEnd = checkEnd;
    _function = std::move(function);
    _blocking = blocking;

    addChild(move);
    move.playFrom(1);
    onFrame(&AnimationMax::_checkEnd);
    listen(Event::REMOVED, {this, &AnimationMax::_leave});

    // Last, so that a move begun during a pause starts paused.
    container.removeChildren();
    container.addChild(*this);
}

void AnimationMax::setFunction(Callback function)
{
    _function = std::move(function);
    _mustCheckEnd = true;
}

void AnimationMax::_pause()
{
    _move->stop();
    offFrame(&AnimationMax::_checkEnd);
}

void AnimationMax::_resume()
{
    if (!_mustCheckEnd || !moveEnded())
        _move->play();
    // Also for a looping move, which may yet be given an end, and for one paused just short of its report.
    if (!_reported)
        onFrame(&AnimationMax::_checkEnd);
}

void AnimationMax::_checkEnd()
{
    if (!_mustCheckEnd || !moveEnded() || !parent())
        return;
    _move->stop();
    _reported = true;
    offFrame(&AnimationMax::_checkEnd);
    parent()->send(AnimationEvent::COMPLETE);
    if (const Callback function = std::move(_function))
        function();
}

void AnimationMax::_leave()
{
    unlisten(Event::REMOVED, {this, &AnimationMax::_leave});
    offFrame(&AnimationMax::_checkEnd);
    _move->stop();
    if (_mustCheckEnd && !moveEnded())
        parent()->send(AnimationEvent::COMPLETE);
}

} // namespace thornvale
