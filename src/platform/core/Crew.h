#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace thornvale {

/// A few threads that wait to share out the parts of a job with the thread that asks.
class Crew {
public:
    /// `helpers` threads besides the one that asks; none does all on the asking thread.
    explicit Crew(int helpers);
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    /// Calls `job` once for each part from 0 to `parts` - 1, on whichever thread is free, and returns when
    /// every part is done. The job must not throw.
    void share(int parts, const std::function<void(int part)>& job);

    int helpers() const { return static_cast<int>(_threads.size()); }

private:
    void _serve(const std::stop_token& stop);
    /// Does parts of the current job while there are any left; called with `lock` held.
    void _takeParts(std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _finished;
    const std::function<void(int)>* _job = nullptr;
    int _parts = 0;
    int _next = 0;
    int _unfinished = 0;
    std::uint64_t _round = 0;
    std::vector<std::jthread> _threads;
};

} // namespace thornvale
