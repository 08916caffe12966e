#pragma once

namespace thornvale {

/// Sends groups of townsfolk through the background of the town.
class NpcGenerator {
public:
    static void start();
    static void stop();

private:
    static void _createGroup();
};

} // namespace thornvale
