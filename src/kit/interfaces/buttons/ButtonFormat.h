#pragma once

#include "platform/text/TextFormat.h"

#include <optional>

namespace thornvale {

/// The look of a button's title.
struct ButtonFormat {
    TextFormat textFormat;
    std::optional<Filter> textFilter;
};

} // namespace thornvale
