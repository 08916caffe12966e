/*
 * Builds per-channel linear colour changes and chains them; a brightness is a tint towards white
 * or black by its absolute amount.
 */
#include "platform/display/Filter.h"

#include <cmath>

namespace thornvale {

ColorTransform ColorTransform::brightness(double amount)
{
    return tint(amount > 0 ? 0xffffff : 0x000000, std::abs(amount));
}

ColorTransform ColorTransform::tint(Color color, double amount)
{
    ColorTransform result;
    for (int channel = 0; channel < 3; ++channel) {
        result.multiplier[channel] = static_cast<float>(1 - amount);
        // For tint(0xff8000, 0.5), green shifts by 8 to give 128, so its offset is 64 and a green
        // of 200 becomes 164.
        result.offset[channel] = static_cast<float>((color >> (16 - 8 * channel) & 0xff) * amount);
    }
    return result;
}

ColorTransform ColorTransform::operator*(const ColorTransform& inner) const
{
    ColorTransform result;
    for (int channel = 0; channel < 3; ++channel) {
        result.multiplier[channel] = multiplier[channel] * inner.multiplier[channel];
        result.offset[channel] = multiplier[channel] * inner.offset[channel] + offset[channel];
    }
    return result;
}

} // namespace thornvale
