#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace thornvale {

/// Whole files, read and written in one go.
class Files {
public:
    /// Nothing unless `file` is a regular file that can be read to its end.
    static std::optional<std::string> read(const std::filesystem::path& file);

    /// Replaces `file`, making its folder if need be. After a failure or a power cut it holds either the
    /// old bytes or the new ones, never a part.
    [[nodiscard]] static std::error_code replace(const std::filesystem::path& file, std::string_view bytes);
};

} // namespace thornvale
