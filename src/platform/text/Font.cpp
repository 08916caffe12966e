/*
 * Opens the bundled font files with FreeType, each on first use, and keeps them for the life of
 * the program. A request goes through the name check, then the cache, and only then to the
 * constructor. Glyph indices and measures are read from the open face on each call, except the cap
 * height, which is taken once.
 */
#include "platform/text/Font.h"

#include "platform/core/FatalError.h"
#include "platform/core/Paths.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <map>

namespace thornvale {
namespace {

constexpr std::array<std::string_view, 4> NAMES{"Mouse", "Verdana", "Jolly", "EstrangeloEdessa"};

FT_Library freeType()
{
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

} // namespace

bool Font::exists(const std::string& name)
{
    return std::ranges::find(NAMES, name) != NAMES.end();
}

// The references handed out stay valid, because map nodes do not move and the map is never
// destroyed. The fallback recurses once, as the first name passes the check.
const Font& Font::named(const std::string& name)
{
    static auto& fonts = *new std::map<std::string, Font>;
    if (!exists(name))
        return named(std::string(NAMES.front()));
    const auto found = fonts.find(name);
    return found != fonts.end() ? found->second : fonts.emplace(name, Font(name)).first->second;
}

Font::Font(const std::string& name)
{
    const std::filesystem::path file = Paths::assets() / "fonts" / (name + ".font");
    if (FT_New_Face(freeType(), file.c_str(), 0, &_face) != 0 ||
        FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE) != 0)
        throw FatalError(file.string() + ": cannot be read as a font");
    // Unscaled metrics are in font units: 1456 units at 2048 per em give about 0.71.
    _capHeight = static_cast<double>(_face->glyph->metrics.horiBearingY) / _face->units_per_EM;
}

unsigned Font::glyph(char32_t character) const
{
    return FT_Get_Char_Index(_face, character);
}

double Font::advance(unsigned glyph) const
{
    FT_Fixed units = 0;
    FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &units);
    return static_cast<double>(units) / _face->units_per_EM;
}

} // namespace thornvale
