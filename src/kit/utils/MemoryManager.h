#pragma once

namespace thornvale {

class TextField;

/// The diagnostic readout of the frame rate and of the memory in use.
class MemoryManager {
public:
    static void start(TextField* fpsField = nullptr, TextField* memoryField = nullptr, int intervalMs = 1000);
    /// The fields keep their last texts.
    static void stop();
};

} // namespace thornvale
