#pragma once

#include <string_view>

namespace thornvale {

/// Where page views and events are reported. This edition records none of them.
class GATracking {
public:
    static void trackPage(std::string_view /*pageURL*/ = {}) {}
    static void trackEvent(std::string_view /*category*/, std::string_view /*action*/,
                           std::string_view /*label*/ = {})
    {
    }
};

} // namespace thornvale
