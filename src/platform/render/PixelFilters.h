#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Image.h"
#include "platform/display/Filter.h"

namespace thornvale {

/// How filters are to be applied.
struct FilterSettings {
    /// Pixels to a stage unit.
    double scale = 1;
    /// A blur that asks for more passes gets this many, wider.
    int mostPasses = 3;
};

/// How many pixels a filter spreads beyond the drawing.
Point reachOf(const Filter& filter, const FilterSettings& settings);
void applyFilter(Image& image, const Filter& filter, const FilterSettings& settings);
void applyColorTransform(Image& image, const ColorTransform& color);

} // namespace thornvale
