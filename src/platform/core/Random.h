#pragma once

#include <cstdint>

namespace thornvale {

/// The one random source: the same seed gives the same numbers on every machine.
class Random {
public:
    static void seed(std::uint64_t value);
    /// A uniform real in [0, 1).
    static double next();
};

} // namespace thornvale
