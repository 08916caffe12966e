/*
 * Maps the passed part of a tween's time to the part of its change that is done, and parses ease
 * names. Both functions compute with the position of an ease in the enum, so the enum must list
 * the families in table order, each as In, Out, InOut, after linear.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace thornvale {
namespace {

using std::numbers::pi;

double bounceIn(double time)
{
    constexpr double STIFFNESS = 7.5625;
    const double t = (1 - time) * 2.75;
    const auto hop = [t](double middle, double floor) {
        return 1 - (STIFFNESS * std::pow((t - middle) / 2.75, 2) + floor);
    };
    // Each hop is an arc that returns to 0 where the next one starts: at t = 1, both 1 - (1 + 0)
    // and 1 - (0.25 + 0.75) are 0.
    return t < 1 ? hop(0, 0) : t < 2 ? hop(1.5, 0.75) : t < 2.5 ? hop(2.25, 0.9375) : hop(2.625, 0.984375);
}

/// A family is given by its ease-in; the other two forms mirror it.
struct Family {
    std::string_view name;
    double (*in)(double);
};

constexpr std::array<Family, 7> FAMILIES{{
    {"quad", [](double t) { return t * t; }},
    {"cubic", [](double t) { return t * t * t; }},
    {"quint", [](double t) { return t * t * t * t * t; }},
    {"sine", [](double t) { return 1 - std::cos(t * pi / 2); }},
    {"back", [](double t) { return t * t * (2.70158 * t - 1.70158); }},
    {"elastic", [](double t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3); }},
    {"bounce", bounceIn},
}};

constexpr std::array<std::string_view, 3> FORMS{"In", "Out", "InOut"};

} // namespace

double eased(Ease ease, double time)
{
    // Makes both ends exact; the elastic formula alone would not give 0 at time 0.
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    if (ease == Ease::linear)
        return time;
    // cubicOut is 5, so its index is 4: family 4 / 3 = 1, form 4 % 3 = 1.
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = FAMILIES[index / FORMS.size()].in;
    switch (index % FORMS.size()) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    default: return time < 0.5 ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

std::optional<Ease> parseEase(std::string_view name)
{
    if (name == "linear")
        return Ease::linear;
    int index = 0;
    for (const Family& family : FAMILIES) {
        for (const std::string_view form : FORMS) {
            ++index;
            if (name.starts_with(family.name) && name.substr(family.name.size()) == form)
                return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}

} // namespace thornvale
