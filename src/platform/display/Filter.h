#pragma once

#include <array>
#include <cstdint>
#include <variant>

namespace thornvale {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Each of red, green and blue becomes `channel * multiplier + offset`, on a scale of 0 to 255.
struct ColorTransform {
    std::array<float, 3> multiplier{1, 1, 1};
    std::array<float, 3> offset{0, 0, 0};

    /// Towards black at -1, towards white at 1.
    static ColorTransform brightness(double amount);
    static ColorTransform tint(Color color, double amount);
    /// The transform that applies `inner` first and then this one.
    ColorTransform operator*(const ColorTransform& inner) const;
    bool operator==(const ColorTransform&) const = default;
};

/// Rows for red, green, blue and alpha; columns for the same inputs and an offset, from 0 to 255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{};
};

/// An outer glow. Blurs are box widths in stage pixels; `quality` is the number of passes.
struct GlowFilter {
    Color color = 0;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
};

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;
};

using Filter = std::variant<ColorMatrixFilter, GlowFilter, BlurFilter>;

} // namespace thornvale
