#pragma once

#include <optional>
#include <string_view>

namespace thornvale {

/// How a change is spread over its time. A "strong" ease is the quintic one.
// clang-format off
enum class Ease {
    linear,
    quadIn, quadOut, quadInOut,
    cubicIn, cubicOut, cubicInOut,
    quintIn, quintOut, quintInOut,
    sineIn, sineOut, sineInOut,
    backIn, backOut, backInOut,
    elasticIn, elasticOut, elasticInOut,
    bounceIn, bounceOut, bounceInOut,
};
// clang-format on

/// The part of the change that is done when the part `time` (0 to 1) of its time has passed.
double eased(Ease ease, double time);
std::optional<Ease> parseEase(std::string_view name);

} // namespace thornvale
