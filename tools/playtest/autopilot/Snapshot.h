#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace thornvale {

/// A copy of the heap and of the static data, to which the process can go back. A fork does the same more
/// safely, but pays for every page that it touches, thousands of times a run. Use this only in a forked
/// process, which has one thread, and only for work that leaves files and the caller's stack alone.
class Snapshot {
public:
    Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot();

    void take();
    void restore() const;

private:
    /// The writable segments of the game and of the allocator; the heap is the last.
    std::vector<std::span<std::byte>> _regions;
    /// The regions one after another, outside all of them.
    std::byte* _copy;
};

} // namespace thornvale
