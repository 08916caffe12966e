#pragma once

#include <functional>
#include <string_view>

namespace thornvale {

/// Diagnostic lines. By default warnings go to standard error, and so do traces when the
/// environment variable THORNVALE_TRACE is set.
class Log {
public:
    enum class Level { trace, warning };
    using Sink = std::function<void(Level, std::string_view)>;

    /// A step of the normal course of things.
    static void trace(std::string_view line);
    /// Something that should not have happened.
    static void warning(std::string_view line);

    /// Sends every line to `sink`; an empty one restores the default.
    static void setSink(Sink sink);
};

} // namespace thornvale
