#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <type_traits>

namespace thornvale {

/// Runs work in a copy of the process, which is a snapshot of the whole game, and keeps only its result.
template <class Result>
requires std::is_trivially_copyable_v<Result>
class Fork {
public:
    Fork()
        : _shared(static_cast<Result*>(
              mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)))
    {
    }
    Fork(const Fork&) = delete;
    Fork& operator=(const Fork&) = delete;
    ~Fork() { munmap(_shared, sizeof(Result)); }

    /// Nothing if the copy crashed.
    template <class Work>
    std::optional<Result> run(Work work)
    {
        const pid_t child = _shared == MAP_FAILED ? -1 : fork();
        if (child == 0)
            _inChild(work);
        int status = 1;
        if (child > 0)
            waitpid(child, &status, 0);
        return status == 0 ? std::optional(*_shared) : std::nullopt;
    }

private:
    /// An exception must not unwind into the parent's code, nor its destructors run twice.
    template <class Work>
    [[noreturn]] void _inChild(Work& work) noexcept
    {
        *_shared = work();
        _exit(0);
    }

    Result* _shared;
};

} // namespace thornvale
