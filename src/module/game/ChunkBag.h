#pragma once

#include "kit/utils/Service.h"
#include "module/game/ChunkList.h"

namespace thornvale {

/// Deals a list of chunks in a random order, each once, before it deals any of them again.
class ChunkBag {
public:
    void fill(ChunkList chunks)
    {
        _chunks = Service::randomizeArray(chunks);
        _next = 0;
    }

    /// `refill` is only looked at when the bag is used up.
    std::string_view draw(ChunkList refill)
    {
        if (_next >= _chunks.size())
            fill(refill);
        return _chunks[_next++];
    }

private:
    std::vector<std::string_view> _chunks;
    std::size_t _next = 0;
};

} // namespace thornvale
