#pragma once

#include "platform/render/Raster.h"

#include <unordered_map>

namespace thornvale {

/// Rasters by key, within a budget of memory. None goes before `endFrame`.
class RasterCache {
public:
    explicit RasterCache(std::size_t budgetBytes) : _budget(budgetBytes) {}

    /// Null if there is none.
    const Raster* find(std::uint64_t key);
    const Raster& add(std::uint64_t key, Raster raster);
    template <class Draw>
    const Raster& get(std::uint64_t key, Draw draw)
    {
        const Raster* found = find(key);
        return found ? *found : add(key, draw());
    }

    /// When over budget, drops what has gone unused the longest.
    void endFrame();

private:
    struct Entry {
        Raster raster;
        std::int64_t lastUse;
    };

    std::unordered_map<std::uint64_t, Entry> _entries;
    std::size_t _budget;
    std::size_t _bytes = 0;
    std::int64_t _frame = 0;
};

} // namespace thornvale
