#pragma once

#include <span>
#include <string_view>

namespace thornvale {

/// Level chunks, by their symbols' names.
using ChunkList = std::span<const std::string_view>;

} // namespace thornvale
