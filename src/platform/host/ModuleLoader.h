#pragma once

#include <string>
#include <string_view>

namespace thornvale {

/// Brings a module into the running program, for good.
class ModuleLoader {
public:
    struct Result {
        /// The address of the entry function; null when the load failed.
        void* entry = nullptr;
        /// The file's path and what went wrong.
        std::string error;
    };

    /// Loads `name` ("Assets/thornvale2": from the application's folder, without the extension) and looks
    /// up its extern "C" function `entryName`.
    static Result load(std::string_view name, const char* entryName);
};

} // namespace thornvale
