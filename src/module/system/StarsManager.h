#pragma once

namespace thornvale {

/// The star wallet: the stars held and the stars ever spent on skins.
class StarsManager {
public:
    static void init();
    static int total();
    static void setTotal(int total);
    static int spent();
    static void setSpent(int spent);
};

} // namespace thornvale
