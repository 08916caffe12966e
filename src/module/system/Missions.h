#pragma once

#include "module/system/Mission.h"

namespace thornvale {

/// The thirty missions, three to a zone, and the funnel of the award events that they count.
class Missions {
public:
    static void init();
    /// Mission `index` (0 to 2) of a zone (1 to 10).
    static Mission& get(int zone, int index);
    static void dispatch(EventName award);
};

} // namespace thornvale
