#pragma once

#include "platform/core/Geometry.h"

#include <functional>
#include <memory>

namespace thornvale {

struct Image;

/// The program's window: shows the stage, feeds the input and keeps the frames' pace.
class Window {
public:
    /// Opens the window, loads the library, calls `start` to put a program on the stage, and runs it until
    /// the window is closed. Gives the exit code; a FatalError is printed and gives 1.
    static int run(const std::function<void()>& start);

    /// Opens a window whose frames its owner steps, as the developers' tools do. The library must be
    /// loaded. Every picture is drawn whole in its frame, with no help from other threads, which keeps the
    /// process fit to be copied. Throws a FatalError if there is no display.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands the events that have come on to `Input`; false once the window has been closed.
    bool pumpEvents();
    /// Shows the stage as it is now.
    void draw();
    /// What the window shows, as the last `draw` left it.
    Image picture() const;

    /// Puts an event in the window's queue as the window system would, and hands it on at once. Keys are
    /// in `Input`'s codes, and places on the stage.
    void sendKey(int code, bool down);
    void sendPointer(Point place);
    void sendButton(bool down);
    void sendLeave();
    void sendFocus(bool gained);

private:
    class Display;
    explicit Window(std::unique_ptr<Display> display);

    std::unique_ptr<Display> _display;
    /// Where the last pointer event was sent, on the stage.
    Point _pointer;
};

} // namespace thornvale
