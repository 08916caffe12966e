/*
 * Advances the program by whole frames in a fixed order, without drawing: hover, loads and sounds
 * first, then the timelines, handlers and tweens, and the release last.
 */
#include "platform/host/Runtime.h"

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/host/Input.h"
#include "platform/net/Net.h"
#include "platform/phone/SystemOverlay.h"
#include "platform/tween/Tween.h"

namespace thornvale {

void Runtime::step(int count)
{
    for (; count > 0; --count) {
        // Read once at the top, so a handler that changes the rate takes effect from the next
        // frame.
        const bool halted = Stage::instance().frameRate == 0;
        Input::refreshHover();
        Net::update();
        Audio::update();
        if (halted) {
            Clock::idle();
        } else {
            Clock::tick();
            Clip::advanceAll();
            Frames::send();
            Tween::updateAll();
        }
        SystemOverlay::update();
        Frames::release();
    }
}

} // namespace thornvale
