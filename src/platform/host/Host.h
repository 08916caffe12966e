#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace thornvale {

/// What the program knows of where it runs. Tools and tests set these to pose as another host.
class Host {
public:
    enum class Kind { desktop, android, ios };

    /// The runtime's version string. It begins with the system: "LNX", "AND" or "IOS".
    static const std::string& version();
    /// Takes on the identification of that kind of device.
    static void identifyAs(Kind kind);

    /// The width of the device's whole screen. A window's stage is its screen.
    static int screenWidth();
    static void setScreenWidth(int width);

    /// The address of the game module's own file: "file:///..." unless a web page hosts it.
    static const std::string& moduleUrl();
    static void setModuleUrl(std::string url);

    /// A parameter that the hosting page passed to the module; empty when there is none.
    static std::string pageParameter(std::string_view name);
    static void setPageParameter(std::string name, std::string value);

    /// The memory that the program occupies, in bytes.
    static std::size_t memoryInUse();
};

} // namespace thornvale
