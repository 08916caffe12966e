#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace thornvale {

/// Collects the warnings that are logged while it exists.
class WarningLog {
public:
    WarningLog()
    {
        Log::setSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::warning)
                lines.emplace_back(line);
        });
    }

    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;
    ~WarningLog() { Log::setSink({}); }

    std::vector<std::string> lines;
};

} // namespace thornvale
