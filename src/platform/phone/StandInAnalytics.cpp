/*
 * Makes one shared service, built on first use, the build's analytics.
 */
#include "platform/phone/StandInAnalytics.h"

namespace thornvale {

AppAnalytics& AppAnalytics::instance()
{
    return StandInAnalytics::instance();
}

StandInAnalytics& StandInAnalytics::instance()
{
    static StandInAnalytics service;
    return service;
}

} // namespace thornvale
