/*
 * Lets a Delay time the puffs: each of its completion events adds one Dust to the emitter, placed
 * from where the target is at that moment. A game pause is passed on to the timer.
 */
#include "kit/effects/DustGenerator.h"

#include "kit/effects/Dust.h"
#include "kit/utils/Delay.h"
#include "kit/utils/UtilsEvent.h"

namespace thornvale {

void DustGenerator::init(Container& container, Node& target, int nb, double delayF, double randF, double x,
                         double y)
{
    PauseObject::init();
    _target = ref(&target);
    _x = x;
    _y = y;
    _delay = make<Delay>(delayF, 1, randF, nb);
    _delay->listen(UtilsEvent::DELAY_COMPLETE, {this, &DustGenerator::_puff});
    // This comes after the timer is made, because joining the display during a pause can call
    // _pause at once, and that uses _delay.
    container.addChild(*this);
}

void DustGenerator::start()
{
    _delay->start();
}

void DustGenerator::stop()
{
    _delay->stop();
    _delay->unlisten(UtilsEvent::DELAY_COMPLETE, {this, &DustGenerator::_puff});
}

void DustGenerator::_pause()
{
    _delay->pause();
}

void DustGenerator::_resume()
{
    _delay->resume();
}

void DustGenerator::_puff()
{
    // The target is held weakly, so the emitter does not keep it alive; once it is gone, no more
    // puffs are made.
    if (const Ref<Node> target = _target.lock())
        addChild(make<Dust>()).setPosition(target->x() + _x, target->y() + _y);
}

} // namespace thornvale
