#pragma once

#include "platform/core/Image.h"

#include <optional>
#include <string_view>

namespace thornvale {

/// Decodes PNG and JPEG files that come from outside.
class ImageDecoder {
public:
    /// Nothing for a faulty file, and for one wider or higher than `maxSide`, which is found out from
    /// its header before any memory is spent on it.
    static std::optional<Image> decode(std::string_view bytes, int maxSide);
};

} // namespace thornvale
