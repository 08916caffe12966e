/*
 * Turns UTF-8 text into placed glyphs. The text is decoded, each character gets a font and an
 * advance, the letters are split into lines, and the constructor then walks the lines to set each
 * glyph's position. Lines are spans into the letter vector, so that vector must outlive them and
 * must not change while they are in use.
 */
#include "platform/text/TextLayout.h"

#include "platform/core/Hash.h"
#include "platform/text/Font.h"

#include <algorithm>
#include <span>

namespace thornvale {
namespace {

// A multiple of the text size. At size 20 a line is 23 high, and capitals 0.7 of the size, 14
// high, have 4.5 above and below them.
constexpr double LINE_HEIGHT = 1.15;

struct Letter {
    char32_t character;
    const Font* font;
    unsigned glyph;
    double advance;

    bool isSpace() const { return character == ' '; }
    bool isBreak() const { return character == '\n' || character == '\r'; }
};

struct Line {
    std::span<const Letter> letters;
    double width;
    /// Ended by the wrap width, not by a break or by the end of the text.
    bool wrapped;
};

/// A sequence cut short, as a typewriter leaves it for a moment, is dropped.
std::u32string decodeUtf8(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence length. For 0xC3 0xA9 one byte is missing, the
        // lead keeps 3, and 3 << 6 | 0x29 gives 0xE9.
        int missing = std::max(std::countl_one(lead) - 1, 0);
        char32_t character = lead & (0x7f >> missing);
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing)
            character = character << 6 | (text[at++] & 0x3f);
        // The second test drops a stray continuation byte, which also has nothing missing. A byte
        // that broke off a sequence has not been consumed, so it is decoded next as a lead of its
        // own.
        if (missing == 0 && (lead & 0xc0) != 0x80)
            decoded += character;
    }
    return decoded;
}

std::vector<Letter> measure(std::string_view text, const Font& font, double size)
{
    std::vector<Letter> letters;
    for (const char32_t character : decodeUtf8(text)) {
        // Control characters stay in the requested font, since they are never drawn. Other
        // characters it lacks come from Verdana, so one line can mix fonts.
        const Font& having = font.glyph(character) != 0 || character < ' ' ? font : Font::named("Verdana");
        const unsigned glyph = having.glyph(character);
        letters.push_back({character, &having, glyph, having.advance(glyph) * size});
    }
    return letters;
}

// Always gives at least one line, even for empty text, and a break at the very end adds an empty
// line. A `room` of zero or less turns wrapping off.
std::vector<Line> breakLines(std::span<const Letter> rest, double room)
{
    std::vector<Line> lines;
    for (bool more = true; more;) {
        Line line{{}, 0, false};
        Line atLastSpace = line;
        std::size_t count = 0;
        for (; count < rest.size() && !rest[count].isBreak(); ++count) {
            if (rest[count].isSpace())
                atLastSpace = {rest.first(count), line.width, true};
            // The first letter is accepted even if it is too wide; otherwise a narrow field would
            // yield empty lines for ever. With advances of 10 and room for 35, "ab cd" overflows
            // at "c", falls back to "ab" with width 20, and goes on at "cd".
            line.wrapped = room > 0 && count > 0 && line.width + rest[count].advance > room;
            if (line.wrapped)
                break;
            line.width += rest[count].advance;
        }
        line.letters = rest.first(count);
        // A word longer than the line is cut, and then no space or break is used up.
        const bool cutsWord = line.wrapped && !atLastSpace.wrapped;
        lines.push_back(line.wrapped && !cutsWord ? atLastSpace : line);
        more = lines.back().letters.size() < rest.size();
        if (more)
            rest = rest.subspan(lines.back().letters.size() + (cutsWord ? 0 : 1));
    }
    return lines;
}

} // namespace

Align parseAlign(std::string_view text)
{
    constexpr std::pair<std::string_view, Align> NAMES[] = {{"left", Align::left},
                                                            {"center", Align::center},
                                                            {"right", Align::right},
                                                            {"justify", Align::justify}};
    for (const auto& [name, align] : NAMES)
        if (name == text)
            return align;
    return Align::none;
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format, double wrapWidth)
    : size(format.size), color(format.color)
{
    const Font& font = Font::named(format.font);
    // The font counts by its address, which is fixed once Font::named has loaded it, so the hash
    // has meaning only within one run.
    hash = Hash(std::hash<std::string_view>()(text), &font, size, color, format.align, wrapWidth);

    const std::vector<Letter> letters = measure(text, font, size);
    const std::vector<Line> lines = breakLines(letters, wrapWidth - 2 * GUTTER);
    width = wrapWidth > 0 ? wrapWidth : std::ranges::max(lines, {}, &Line::width).width + 2 * GUTTER;
    height = static_cast<double>(lines.size()) * size * LINE_HEIGHT + 2 * GUTTER;

    // Capitals stand in the middle of their line, so a centred title looks centred in every font.
    double baseline = GUTTER + size * (LINE_HEIGHT + font.capHeight()) / 2;
    for (const Line& line : lines) {
        // Justified text shares the spare width among its spaces: 20 left over and 4 spaces add 5
        // to each. Lines that end at a break or at the end of the text are not stretched, and a
        // cut word has no spaces to divide by.
        const double spare = width - 2 * GUTTER - line.width;
        const auto spaces = static_cast<double>(std::ranges::count_if(line.letters, &Letter::isSpace));
        const double padding =
            format.align == Align::justify && line.wrapped && spaces > 0 ? spare / spaces : 0;
        double x = GUTTER + (format.align == Align::center  ? spare / 2
                             : format.align == Align::right ? spare
                                                            : 0);
        for (const Letter& letter : line.letters) {
            // Spaces and control characters get no glyph but still move the pen by their advance.
            if (letter.character > ' ')
                glyphs.push_back({letter.font, letter.glyph, {x, baseline}});
            x += letter.advance + (letter.isSpace() ? padding : 0);
        }
        baseline += size * LINE_HEIGHT;
    }
}

} // namespace thornvale
