/*
 * Holds the single hook table, built with its defaults on first use.
 */
#include "kit/system/GameHooks.h"

namespace thornvale {

GameHooks& GameHooks::current()
{
    static GameHooks hooks;
    return hooks;
}

} // namespace thornvale
