#pragma once

namespace thornvale {

/// A phone's app-analytics service, which only needs starting: the core first, then its analytics module.
class AppAnalytics {
public:
    /// The service of this build.
    static AppAnalytics& instance();

    virtual ~AppAnalytics() = default;
    virtual void initializeCore() = 0;
    virtual void initializeAnalytics() = 0;
};

} // namespace thornvale
