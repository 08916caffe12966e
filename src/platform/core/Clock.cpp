/*
 * Counts time in beats: a tick adds a frame and a beat, idling a beat alone. Only there are the
 * seconds set, from the beats or in real time from the steady clock, which is why they hold still
 * in between.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace thornvale {
namespace {

struct State {
    std::int64_t frame = 0;
    std::int64_t beats = 0;
    double seconds = 0;
    bool realTime = false;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::system_clock::time_point startDate = std::chrono::system_clock::now();
};

State& state()
{
    static State instance;
    return instance;
}

} // namespace

std::int64_t Clock::frame()
{
    return state().frame;
}

double Clock::seconds()
{
    return state().seconds;
}

double Clock::date()
{
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // In simulated time the date is the start date plus the time gone by, so 90 beats put it 3000
    // ms on. In real time it is read afresh at each call.
    const auto start = state().realTime ? std::chrono::system_clock::now() : state().startDate;
    return Milliseconds(start.time_since_epoch()).count() + (state().realTime ? 0 : milliseconds());
}

void Clock::useRealTime()
{
    state().realTime = true;
}

void Clock::tick()
{
    ++state().frame;
    idle();
}

void Clock::idle()
{
    State& clock = state();
    ++clock.beats;
    clock.seconds =
        clock.realTime ? std::chrono::duration<double>(std::chrono::steady_clock::now() - clock.start).count()
                       : static_cast<double>(clock.beats) / FRAME_RATE;
}

} // namespace thornvale
