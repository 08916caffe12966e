#include "kit/effects/Mover.h"

namespace thornvale {

void Mover::init()
{
    PauseObject::init();
    // Ahead of the base, which then halts what was added during a pause.
    listen(Event::ADDED, {this, &Mover::_resume}, 1);
    listen(Event::REMOVED, {this, &Mover::_pause});
}

} // namespace thornvale
