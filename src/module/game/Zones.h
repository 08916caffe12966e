#pragma once

#include "module/game/ChunkList.h"

#include <array>

namespace thornvale {

/// What a campaign zone is made of.
struct Zone {
    struct BossFight {
        std::string_view boss;
        std::string_view intro;
        std::string_view outro;
        std::string_view loot;
    };

    std::string_view biom;
    /// In metres.
    int length;
    ChunkList sequences;
    std::array<std::string_view, 3> prisoners{};
    /// Empty in a zone that ends with a dive.
    BossFight fight{};
    /// The chunk that introduces a new pick-up at the start.
    std::string_view itemIntro{};
};

/// The campaign's tables. Zone 0 is the tutorial.
class Zones {
public:
    /// Null for the numbers that only survival reaches.
    static const Zone* find(int number);
    static bool allowsEnemy(int number, std::string_view kind);
    static bool allowsItem(int number, std::string_view kind);
    /// Empty for a biome without a dive.
    static std::string_view diveChunk(std::string_view biom);
};

} // namespace thornvale
