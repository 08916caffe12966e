/*
 * Writes the frame rate and the memory in use to two text fields, either of which may be absent.
 * One static record holds the fields, the frame count and the time of the last reading; start()
 * replaces it whole and hooks refresh() to the frames, and stop() only unhooks it.
 */
#include "kit/utils/MemoryManager.h"

#include "platform/core/Clock.h"
#include "platform/host/Host.h"
#include "platform/text/TextField.h"

#include <cmath>

namespace thornvale {

namespace {

struct Readout {
    Ref<TextField> fpsField;
    Ref<TextField> memoryField;
    int intervalMs = 0;
    int frames = 0;
    double lastReadingMs = 0;
};

Readout& readout()
{
    static Readout instance;
    return instance;
}

/// Up to three decimals.
std::string mebibytes(std::size_t bytes)
{
    std::string text = std::to_string(std::round(bytes / 1048576.0 * 1000) / 1000);
    // std::to_string writes six decimals, so 1.500000 becomes 1.5. The trimming stops at the dot,
    // which then goes too: 10.000000 ends as 10, not 1.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

void refresh()
{
    Readout& state = readout();
    ++state.frames;
    const double passed = Clock::milliseconds() - state.lastReadingMs;
    if (state.fpsField && passed >= state.intervalMs) {
        // Dividing by the time really passed corrects for a late reading: at the default 1000 ms,
        // 63 frames in 1050 ms give 60.
        state.fpsField->setText(std::to_string(std::lround(state.frames * state.intervalMs / passed)) +
                                "fps");
        state.lastReadingMs = Clock::milliseconds();
        state.frames = 0;
    }
    // Asking the system costs a file read, which a hidden readout is not worth.
    if (state.memoryField && state.memoryField->alpha() > 0)
        state.memoryField->setText("Mem:" + mebibytes(Host::memoryInUse()));
}

} // namespace

void MemoryManager::start(TextField* fpsField, TextField* memoryField, int intervalMs)
{
    readout() = {ref(fpsField), ref(memoryField), intervalMs};
    Frames::listen(&refresh);
}

void MemoryManager::stop()
{
    Frames::unlisten(&refresh);
}

} // namespace thornvale
