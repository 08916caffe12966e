#pragma once

#include "platform/core/Geometry.h"
#include "platform/text/TextFormat.h"

#include <vector>

namespace thornvale {

class Font;

/// A text broken into lines, with every glyph in its place.
struct TextLayout {
    static constexpr double GUTTER = 2;

    struct Glyph {
        const Font* font;
        unsigned index;
        /// The left end of its baseline.
        Point at;
    };

    /// `wrapWidth` is the width of the whole field, or 0.
    TextLayout(std::string_view text, const TextFormat& format, double wrapWidth);

    std::vector<Glyph> glyphs;
    double size;
    Color color;
    double width = 0;
    double height = 0;
    /// Equal for layouts that look the same.
    std::uint64_t hash;
};

} // namespace thornvale
