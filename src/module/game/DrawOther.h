#pragma once

#include "kit/utils/Maths.h"

#include <cstddef>

namespace thornvale {

/// A random index below `count`, which is at least 2, other than the one drawn before.
inline int drawOther(std::size_t count, int previous)
{
    int index = previous;
    while (index == previous)
        index = Maths::randInt(count);
    return index;
}

} // namespace thornvale
