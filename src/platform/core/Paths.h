#pragma once

#include <filesystem>

namespace thornvale {

/// Where the program's own files are, whatever the working directory.
class Paths {
public:
    /// The folder of the executable.
    static std::filesystem::path application();
    /// The folder that holds `art`, `clips`, `chunks`, `screens`, `fonts`, `sounds` and `settings.json`.
    static std::filesystem::path assets();
};

} // namespace thornvale
