/*
 * Places a new chunk and reports, once, that its right end has come into view. Chunks named in
 * SEQ_NO_TRIGGER scroll and are removed like the others but never report, so whatever waits for
 * the event gets none from them.
 */
#include "module/elements/scrolling/Sequence.h"

#include "kit/system/Global.h"
#include "module/Main.h"
#include "module/events/SequenceEvent.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "module/system/Physics.h"
#include "platform/core/Log.h"
#include "platform/library/Library.h"

#include <algorithm>

namespace thornvale {

void Sequence::init()
{
    ScrollingElement::init();
    setPosition(Stage::WIDTH, Physics::GROUND_Y);
    Main::game().sequences().addChild(*this);
    // Without declared bounds, the chunk is still measured from its origin.
    addChild(create("WidthPoint"));

    if (std::ranges::count(SequenceManager::SEQ_NO_TRIGGER, toString()) > 0) {
        Log::trace(toString() + " has no trigger");
        _mustAnnounce = false;
    }
}

void Sequence::_manage()
{
    ScrollingElement::_manage();
    // Tested after the move, so it uses this frame's x: a chunk 1200 wide reports when x falls
    // below Stage::WIDTH - 1200.
    if (_mustAnnounce && x() < Stage::WIDTH - width()) {
        // Cleared before sending, so the event goes out once even if a listener leads back here.
        _mustAnnounce = false;
        Global::stage().send(SequenceEvent::SEQUENCE_COMPLETE);
    }
}

} // namespace thornvale
