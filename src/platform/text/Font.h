#pragma once

#include <string>

struct FT_FaceRec_;

namespace thornvale {

/// A bundled font, opened by file. Measures are in fractions of the text size and are never hinted, so
/// a text is laid out the same at every window size.
class Font {
public:
    static bool exists(const std::string& name);
    /// An unknown name gives the default font.
    static const Font& named(const std::string& name);

    /// 0 if the font lacks the character.
    unsigned glyph(char32_t character) const;
    double advance(unsigned glyph) const;
    double capHeight() const { return _capHeight; }
    FT_FaceRec_* face() const { return _face; }

private:
    explicit Font(const std::string& name);

    FT_FaceRec_* _face = nullptr;
    double _capHeight = 0;
};

} // namespace thornvale
