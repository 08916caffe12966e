#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace thornvale {

/// The client interface of the web game portal. The portal's own component is not part of the game and
/// nothing downloaded is ever run: a host that has a client supplies it through `setProvider`.
class Portal {
public:
    using Loaded = std::function<void(std::shared_ptr<Portal> client)>;
    /// Calls `loaded`, now or later, with the client for `address`; or never, when there is none.
    using Provider = std::function<void(const std::string& address, Loaded loaded)>;

    virtual ~Portal() = default;
    virtual void connect() = 0;
    virtual void submit(std::string_view statistic, int value) = 0;

    /// Asks for the client at `address`. Without a provider the load fails, and `loaded` is never called.
    static void load(const std::string& address, Loaded loaded);
    static void setProvider(Provider provider);
};

} // namespace thornvale
