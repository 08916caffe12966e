#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace thornvale {

/// An http or https address, taken apart.
struct Url {
    /// "http" or "https".
    std::string scheme;
    /// In lower case, without user or port.
    std::string host;

    /// Nothing when `address` is malformed or of another scheme.
    static std::optional<Url> parse(std::string_view address);

    /// Percent-encodes every byte but ASCII letters, digits and the marks in `spared`.
    static std::string encode(std::string_view text, std::string_view spared = "-._~");

    /// Whether the host is `domain` or one of its subdomains.
    bool isOn(std::string_view domain) const;
};

} // namespace thornvale
