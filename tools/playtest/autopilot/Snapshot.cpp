#include "playtest/autopilot/Snapshot.h"

#include "platform/core/FatalError.h"

#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace thornvale {
namespace {

using Regions = std::vector<std::span<std::byte>>;

/// Address space only: pages are backed as they are used.
constexpr std::size_t CAPACITY = std::size_t{1} << 30;
constexpr std::size_t BLOCK = 4096;
/// The executable has no name here. The other libraries do not run without a window.
constexpr std::string_view STATEFUL_LIBRARIES[] = {"thornvale", "libc.so", "libstdc++", "ld-linux"};

std::byte* addressOf(std::uintptr_t number)
{
    return reinterpret_cast<std::byte*>(number); // NOLINT(performance-no-int-to-ptr)
}

int addSegments(dl_phdr_info* library, std::size_t, void* regions)
{
    const std::string_view name = library->dlpi_name;
    const auto named = [name](std::string_view part) { return name.find(part) != name.npos; };
    if (name.empty() || std::ranges::any_of(STATEFUL_LIBRARIES, named))
        for (const auto& segment : std::span(library->dlpi_phdr, library->dlpi_phnum))
            if (segment.p_type == PT_LOAD && (segment.p_flags & PF_W) != 0)
                static_cast<Regions*>(regions)->emplace_back(addressOf(library->dlpi_addr + segment.p_vaddr),
                                                             segment.p_memsz);
    return 0;
}

std::byte* heapStart()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.ends_with("[heap]"))
            return addressOf(std::stoull(line, nullptr, 16));
    throw FatalError(
        "the autopilot needs the C library's own allocator; under a sanitizer it can only replay");
}

/// Writes only the blocks that differ: few do, and a read-only one never does.
void synchronize(std::byte* target, const std::byte* source, std::size_t size)
{
    for (std::size_t at = 0; at < size;) {
        // Blocks end where pages do, on the side whose pages may be read-only.
        const std::size_t length =
            std::min(BLOCK - reinterpret_cast<std::uintptr_t>(target + at) % BLOCK, size - at);
        if (std::memcmp(target + at, source + at, length) != 0)
            std::memcpy(target + at, source + at, length);
        at += length;
    }
}

} // namespace

Snapshot::Snapshot()
    : _copy(static_cast<std::byte*>(mmap(nullptr, CAPACITY, PROT_READ | PROT_WRITE,
                                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)))
{
    if (_copy == MAP_FAILED)
        throw FatalError("no memory for the autopilot's snapshot");
    // Whatever is allocated from now on must lie in the heap.
    mallopt(M_MMAP_MAX, 0);
    dl_iterate_phdr(addSegments, &_regions);
    _regions.emplace_back(heapStart(), 0);
}

Snapshot::~Snapshot()
{
    munmap(_copy, CAPACITY);
}

void Snapshot::take()
{
    _regions.back() = {_regions.back().data(), static_cast<std::byte*>(sbrk(0))};
    std::byte* copy = _copy;
    for (const std::span<std::byte> region : _regions) {
        synchronize(copy, region.data(), region.size());
        copy += region.size();
    }
}

void Snapshot::restore() const
{
    if (std::byte* end = std::to_address(_regions.back().end()); end != sbrk(0) && brk(end) != 0)
        throw FatalError("the heap cannot be given its former size");
    const std::byte* copy = _copy;
    for (const std::span<std::byte> region : _regions) {
        synchronize(region.data(), copy, region.size());
        copy += region.size();
    }
}

} // namespace thornvale
