#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace thornvale {

/// One GET request, abandoned when destroyed. An answer larger than `limit` fails, and so does any address
/// or redirection that is not http or https.
class Download {
public:
    Download(std::string_view url, std::size_t limit);
    ~Download();

    /// Does what can be done without waiting, and tells whether the request has ended.
    bool poll();
    /// The whole body of a request that has ended well.
    const std::optional<std::string>& body() const { return _body; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> _transfer;
    std::optional<std::string> _body;
};

} // namespace thornvale
