/*
 * Moves two numbers toward rest, an intensity to 0 and an identity to 1, and on each frame turns
 * them into a colour matrix for the target. The fade keeps itself alive from init until _end,
 * which runs when both numbers are at rest or when the target leaves the display or no longer
 * exists. A pause takes only the frame handler off, so the fade goes on from the same values.
 */
#include "kit/effects/FilterFade.h"

#include "kit/effects/Filters.h"
#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "kit/utils/Maths.h"

namespace thornvale {

void FilterFade::init(Node& target, double intensity, double step)
{
    _target = ref(&target);
    _intensity = Maths::limit(intensity, -1, 1);
    // An intensity of 0.6 starts with an identity of 0.4, so both are 0.6 from rest and arrive
    // together.
    _identity = 1 - Maths::abs(intensity);
    _step = step;
    _running = true;

    onFrame(&FilterFade::_manage);
    Global::stage().listen(SystemEvent::GAME_PAUSED, {this, &FilterFade::_pause});
    Global::stage().listen(SystemEvent::GAME_RESUMED, {this, &FilterFade::_resume});
    target.listen(Event::REMOVED, {this, &FilterFade::_end});
    keepAlive();
}

void FilterFade::_manage()
{
    const Ref<Node> target = _target.lock();
    if (!target) {
        _end();
        return;
    }

    _intensity = Maths::targetValue(_intensity, 0, _step);
    _identity = Maths::targetValue(_identity, 1, _step);
    if (_intensity == 0 && _identity == 1) {
        // An empty list takes the matrix off altogether instead of leaving one that changes
        // nothing.
        target->setFilters({});
        _end();
    } else {
        target->setFilters({Filters::applyMatrix(_intensity, _identity)});
    }
}

void FilterFade::_pause()
{
    offFrame(&FilterFade::_manage);
}

void FilterFade::_resume()
{
    onFrame(&FilterFade::_manage);
}

void FilterFade::_end()
{
    _running = false;
    offFrame(&FilterFade::_manage);
    Global::stage().unlisten(SystemEvent::GAME_PAUSED, {this, &FilterFade::_pause});
    Global::stage().unlisten(SystemEvent::GAME_RESUMED, {this, &FilterFade::_resume});
    // A target that no longer exists has no listener left to take off.
    if (const Ref<Node> target = _target.lock())
        target->unlisten(Event::REMOVED, {this, &FilterFade::_end});
    // This comes last, since giving up its own hold may free the object.
    letGo();
}

} // namespace thornvale
