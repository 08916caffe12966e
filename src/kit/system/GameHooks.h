#pragma once

#include "kit/system/StatsTab.h"
#include "platform/text/TextFormat.h"

#include <functional>

namespace thornvale {

class Clip;

/// All that the kit asks of the game. Start-up fills it; until then every hook is harmless.
struct GameHooks {
    static GameHooks& current();

    std::function<bool()> gamePaused = [] { return false; };

    /// Starts or stops tracking the held keys.
    std::function<void(bool enabled)> enableKeys = [](bool) {};
    /// Whether a key-down is a fresh press of one of the pause keys.
    std::function<bool(int keyCode)> isPausePress = [](int) { return false; };
    /// The key code of each control.
    std::function<StatsTab&()> controls = []() -> StatsTab& {
        static StatsTab unbound;
        return unbound;
    };
    /// The player has rebound a control; the kit saves right afterwards.
    std::function<void()> keysSelected = [] {};

    std::function<void()> saveSystemInfo = [] {};
    std::function<void(std::string_view category, std::string_view action)> trackEvent = [](auto, auto) {};

    /// The sounds of an accepted and of a refused key.
    std::function<void(double volume)> playClick = [](double) {};
    std::function<void(double volume)> playError = [](double) {};

    /// Makes a new cloud drift at a part of the world's speed.
    std::function<void(Clip& cloud, double coef)> setScrollingCoef = [](Clip&, double) {};

    // The looks of the key widgets.
    TextFormat keyInfo;
    TextFormat keyName;
    TextFormat keyFunction;
    TextFormat enterKey;
    TextFormat invalidKey;
    Filter filterKeyInfo = GlowFilter{};
};

} // namespace thornvale
