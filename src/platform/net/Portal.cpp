/*
 * Hands each request to the one provider installed; without a provider, `load` does nothing and
 * `loaded` is never called.
 */
#include "platform/net/Portal.h"

namespace thornvale {
namespace {

Portal::Provider& currentProvider()
{
    static Portal::Provider provider;
    return provider;
}

} // namespace

void Portal::load(const std::string& address, Loaded loaded)
{
    if (currentProvider())
        currentProvider()(address, std::move(loaded));
}

void Portal::setProvider(Provider provider)
{
    currentProvider() = std::move(provider);
}

} // namespace thornvale
