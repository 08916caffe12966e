#pragma once

#include "platform/store/Store.h"

/// The five stores of the player's progress.
namespace thornvale::Stores {

constexpr std::string_view RESSOURCE = "tqmx2/ressource";
constexpr std::string_view SKINS = "tqmx2/skins";
constexpr std::string_view STATS = "tqmx2/stats";
constexpr std::string_view SYSTEM = "tqmx2/system";
constexpr std::string_view ZONE = "tqmx2/zone";

} // namespace thornvale::Stores
