#pragma once

#include "platform/core/Geometry.h"
#include "platform/host/Host.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace thornvale {

class Node;
class Window;

/// The real game, driven as a player drives it: without a window, or in one that is paced as the game's own
/// and sent the input as window events. One to a process.
class Harness {
public:
    struct Options {
        std::uint64_t seed = 1;
        /// The stores' folder; a fresh temporary one if empty.
        std::filesystem::path data{};
        /// The size of pictures, in multiples of 800 x 600.
        double scale = 1;
        /// Runs the phone edition, on that kind of device.
        std::optional<Host::Kind> shell{};
        /// With `shell`: a key that has a touch button is pressed by a finger on that button.
        bool byTouch = false;
        /// Shows the game in a real window, at the pace of the game's own.
        bool window = false;
    };

    enum class Mode { zone, challenge, arena, survival };

    /// Starts the game; it stands on the title screen.
    explicit Harness(Options options);
    Harness() : Harness(Options{}) {}
    ~Harness();

    void step(int frames = 1);
    /// Steps until `done` holds, at most `limit` frames, and tells whether it does.
    template <class Condition>
    bool stepUntil(Condition done, int limit)
    {
        for (; limit > 0 && !done(); --limit)
            step();
        return done();
    }

    void key(int code, bool down);
    /// The pointer: moved to a place on the stage, its button pressed or released, gone from the game.
    void pointer(Point place);
    void button(bool down);
    void leave();
    void focus(bool gained);
    /// In a copy of the process, which must leave the window to the original: goes on without one.
    void forgetWindow();
    /// Holds a key for some frames and releases it.
    void press(int code, int frames = 1);
    /// Clicks the topmost reachable button whose title, symbol or name is `what` ("WHAT:ID" picks by
    /// the `id` parameter). False if there is none.
    bool click(std::string_view what);
    /// For each button that the pointer can reach, a place on it.
    std::vector<Point> buttons() const;
    /// Starts a run as its button on the map would, locked or not.
    void start(Mode mode, int number = 0);
    /// Grants the skills that a player has learned on reaching a zone.
    void learnSkillsOf(int zone);
    /// Gives the records and the purse of a player who has cleared that many zones.
    void grantProgress(int zones);
    /// Grants every upgrade at its highest level, and every shop item.
    void buyEverything();

    /// Registry names of the screens on the display.
    std::vector<std::string> screens() const;
    bool shows(std::string_view screen) const;
    /// Every visible text.
    std::vector<std::string> texts() const;
    bool showsText(std::string_view text) const;
    /// One JSON line each.
    std::string state() const;
    std::string tree() const;
    /// What the last run has achieved.
    std::string records() const;
    void shot(const std::filesystem::path& file) const;

    /// Called after every frame.
    std::function<void()> afterFrame;

private:
    Options _options;
    std::filesystem::path _temporary;
    std::unique_ptr<Window> _window;
    /// When the next frame is due in the window.
    std::chrono::steady_clock::time_point _due;
};

} // namespace thornvale
