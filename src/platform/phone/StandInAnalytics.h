#pragma once

#include "platform/phone/AppAnalytics.h"

namespace thornvale {

/// Stands in for the app-analytics service, and records nothing but whether it was started.
class StandInAnalytics : public AppAnalytics {
public:
    static StandInAnalytics& instance();

    void initializeCore() override { _coreReady = true; }
    void initializeAnalytics() override { _running = _coreReady; }
    bool running() const { return _running; }

private:
    bool _coreReady = false;
    bool _running = false;
};

} // namespace thornvale
