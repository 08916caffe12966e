#pragma once

#include <string_view>

namespace thornvale {

/// The five boss fights: a rush through all three, then each pair, then all at once.
class Arena {
public:
    static void start();
    /// A boss is dying: in the rush, brings on the next.
    static void checkBossRush();

    static std::string_view biom() { return "arena"; }
    static bool inRush();
    static int current();
    static void setCurrent(int id);
    static bool running();
    static void setRunning(bool running);
};

} // namespace thornvale
