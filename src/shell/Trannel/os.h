#pragma once

#include "platform/host/Host.h"

/// The kind of device, by the runtime's version string.
namespace thornvale::os {

inline bool isAndroid()
{
    return Host::version().starts_with("AND");
}

inline bool isIos()
{
    return Host::version().starts_with("IOS");
}

inline bool isMobile()
{
    return isAndroid() || isIos();
}

} // namespace thornvale::os
