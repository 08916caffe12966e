#pragma once

#include "platform/library/Definitions.h"

#include <map>

namespace thornvale {

using Variables = std::map<std::string, std::string, std::less<>>;

/// The text with each `{expression}` replaced by its value.
std::string expand(std::string_view text, const Variables& variables, const Origin& origin);

} // namespace thornvale
