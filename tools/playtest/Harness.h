#pragma once

#include "platform/core/Geometry.h"
#include "platform/host/Host.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace thornvale {

class Node;

/// The real game without a window, driven as a player drives it. One to a process.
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
};

} // namespace thornvale
