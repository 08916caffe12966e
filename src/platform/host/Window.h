#pragma once

#include <functional>

namespace thornvale {

/// The program's window: shows the stage, feeds the input and keeps the frames' pace.
class Window {
public:
    /// Opens the window, loads the library, calls `start` to put a program on the stage, and runs it until
    /// the window is closed. Gives the exit code; a FatalError is printed and gives 1.
    static int run(const std::function<void()>& start);
};

} // namespace thornvale
