/*
 * Keeps rasters in a map, stamped with the frame of their last use, so that endFrame can drop the
 * oldest first. References handed out survive later additions, because the map does not move its
 * entries; they end when endFrame drops the raster.
 */
#include "platform/render/RasterCache.h"

#include <algorithm>

namespace thornvale {
namespace {

std::size_t bytesOf(const Raster& raster)
{
    constexpr std::size_t BOOKKEEPING = 1024;
    return raster.image.pixels.size() * sizeof(std::uint32_t) + BOOKKEEPING;
}

} // namespace

const Raster* RasterCache::find(std::uint64_t key)
{
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    found->second.lastUse = _frame;
    return &found->second.raster;
}

const Raster& RasterCache::add(std::uint64_t key, Raster raster)
{
    raster.key = key;
    _bytes += bytesOf(raster);
    return _entries.emplace(key, Entry{std::move(raster), _frame}).first->second.raster;
}

void RasterCache::endFrame()
{
    if (_bytes > _budget) {
        std::vector<std::pair<std::int64_t, std::uint64_t>> byAge;
        // What was used in this frame is spared, so a heavy frame can leave the cache over budget.
        for (const auto& [key, entry] : _entries)
            if (entry.lastUse < _frame)
                byAge.emplace_back(entry.lastUse, key);
        std::ranges::sort(byAge);
        // Go a little under the budget, so that this is not needed again at once.
        for (auto next = byAge.begin(); next != byAge.end() && _bytes > _budget / 8 * 7; ++next)
            _bytes -= bytesOf(_entries.extract(next->second).mapped().raster);
    }
    ++_frame;
}

} // namespace thornvale
