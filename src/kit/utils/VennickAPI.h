#pragma once

#include <string_view>

namespace thornvale {

/// The client of the web game portal. Away from the portal's own domain it does nothing.
class VennickAPI {
public:
    static bool onVNK();
    static void loadAPI();
    /// The statistic is dropped until the client is connected.
    static void submit(std::string_view statistic, int value);
};

} // namespace thornvale
