#pragma once

#include "platform/core/Image.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace thornvale {

/// The way out to the web, for http and https addresses only. A load never blocks: its callback is
/// called exactly once, from a later `update`, with nothing when the load failed for whatever reason.
class Net {
public:
    using Opener = std::function<void(const std::string& url)>;

    static constexpr std::size_t MAX_TEXT_BYTES = 256 << 10;
    static constexpr std::size_t MAX_IMAGE_BYTES = 1 << 20;
    static constexpr int MAX_IMAGE_SIDE = 1024;

    static void loadText(std::string_view url, std::function<void(std::optional<std::string>)> done);
    /// Takes PNG and JPEG files.
    static void loadImage(std::string_view url, std::function<void(std::optional<Image>)> done);

    /// Once a frame: moves the loads on and reports those that have ended.
    static void update();
    /// The number of loads that have not been reported yet.
    static std::size_t pending();

    /// Opens a page in a new browser window. Any other kind of address is refused with a warning.
    static void openUrl(std::string_view url);
    /// Makes `openUrl` start the player's browser. Until then addresses are only traced, so that a run
    /// without a window opens nothing.
    static void useBrowser();
    /// Hands the addresses of `openUrl` to `opener` instead.
    static void setOpener(Opener opener);
};

} // namespace thornvale
