#pragma once

#include <string>
#include <string_view>

namespace thornvale {

/// The ids of the texts that the interface composes from an entry of one of the game's tables.
namespace TextIds {

inline std::string upgradeDescription(std::string_view upgrade)
{
    return "descriUpgrade" + std::string(upgrade);
}

inline std::string shopItemDescription(std::string_view item)
{
    return "descriShopItem" + std::string(item);
}

inline std::string challengeTitle(int challenge)
{
    return "challenge" + std::to_string(challenge);
}

/// `type` as a challenge gives it: "hunter", or "hunterInfinite" for the endless one.
inline std::string challengeDescription(std::string_view type)
{
    return std::string(type) + "Descri";
}

/// The captions of a challenge's result; `kind` as "hunter", never endless.
inline std::string challengeSuccesses(std::string_view kind)
{
    return std::string(kind) + "Got";
}

inline std::string challengeMisses(std::string_view kind)
{
    return std::string(kind) + "Miss";
}

inline std::string arenaTitle(int arena)
{
    return "arena" + std::to_string(arena);
}

inline std::string arenaTooltip(int arena)
{
    return "tooltipArena" + std::to_string(arena);
}

/// An entry of the glim book has its name under its own id.
inline std::string bookDescription(std::string_view entry)
{
    return std::string(entry) + "Descri";
}

inline std::string helpTitle(std::string_view page)
{
    return std::string(page) + "Info";
}

} // namespace TextIds

} // namespace thornvale
