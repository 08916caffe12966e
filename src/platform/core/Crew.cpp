/*
 * Spreads the numbered parts of one job over helper threads and the calling thread. Sharing
 * publishes the job under the mutex, wakes the helpers, takes parts itself and returns once all
 * are done.
 */
#include "platform/core/Crew.h"

namespace thornvale {

Crew::Crew(int helpers)
{
    for (int index = 0; index < helpers; ++index)
        _threads.emplace_back([this](const std::stop_token& stop) { _serve(stop); });
}

Crew::~Crew()
{
    for (std::jthread& thread : _threads)
        thread.request_stop();
    _wake.notify_all();
    // The threads are joined as they are destroyed, before the members that they use.
    _threads.clear();
}

void Crew::share(int parts, const std::function<void(int)>& job)
{
    std::unique_lock lock(_mutex);
    _job = &job;
    _parts = parts;
    _next = 0;
    _unfinished = parts;
    ++_round;
    _wake.notify_all();
    _takeParts(lock);
    _finished.wait(lock, [&] { return _unfinished == 0; });
    _job = nullptr;
}

void Crew::_serve(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    // The round tells a new job from a chance wake-up. A helper that starts late may miss a round,
    // which the caller can finish alone.
    std::uint64_t seen = _round;
    while (_wake.wait(lock, stop, [&] { return _round != seen; })) {
        seen = _round;
        _takeParts(lock);
    }
}

void Crew::_takeParts(std::unique_lock<std::mutex>& lock)
{
    while (_job && _next < _parts) {
        const int part = _next++;
        // The job outlives the unlocked call, since `share` waits until this part is counted.
        const auto& job = *_job;
        lock.unlock();
        job(part);
        lock.lock();
        if (--_unfinished == 0)
            _finished.notify_all();
    }
}

} // namespace thornvale
