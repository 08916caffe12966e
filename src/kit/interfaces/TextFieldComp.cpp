/*
 * Replaces a placed drawing with the text of an id, set in the format that its parameters ask for.
 * Each time it enters the display, the next frame shows the text, either whole or typed while the
 * clip grows. The field is built on the first such frame and kept afterwards.
 */
#include "kit/interfaces/TextFieldComp.h"

#include "kit/interfaces/TextFieldMax.h"
#include "kit/system/TextLanguage.h"
#include "kit/utils/Colors.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

constexpr GlowFilter OUTLINE{.color = 0x261A0A, .blurX = 1.7, .blurY = 1.7, .strength = 8, .quality = 2};

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor COLORS[] = {
    {"white", Colors::WHITE}, {"black", Colors::BLACK}, {"grey brown", 0x605B48}};

} // namespace

void TextFieldComp::describe(Parameters<TextFieldComp>& parameters)
{
    parameters.add("id", &TextFieldComp::id);
    parameters.add("write", &TextFieldComp::write);
    parameters.add("color", &TextFieldComp::color);
    parameters.add("align", &TextFieldComp::align);
    parameters.add("font", &TextFieldComp::font);
    parameters.add("size", &TextFieldComp::size);
    parameters.add("textWidth", &TextFieldComp::textWidth);
}

void TextFieldComp::init()
{
    Clip::init();
    // The drawing only marks the place.
    removeChildren();
    listen(Event::ADDED, {this, &TextFieldComp::_enterDisplay});
    listen(Event::REMOVED, {this, &TextFieldComp::_leaveDisplay});
}

void TextFieldComp::_enterDisplay()
{
    onFrame(&TextFieldComp::_showText);
}

void TextFieldComp::_leaveDisplay()
{
    offFrame(&TextFieldComp::_showText);
}

void TextFieldComp::_showText()
{
    offFrame(&TextFieldComp::_showText);
    // The format is read just once, here, so later changes to font, size, colour or alignment have
    // no effect on the field.
    if (!_field)
        _field = make<TextFieldMax>(*this, 0, 0, _format(), "", OUTLINE);
    if (!write) {
        _field->setId(id);
        return;
    }

    // The wrap width is set before typing starts, so the letters wrap from the beginning.
    _field->setMultiline(textWidth);
    // An interval of 0 takes a typing step on every frame, two letters at a time by default.
    _field->write(0, TextLanguage::textOrId(id));
    // A growth that is still under way would pass for the full size.
    if (!_growth || !_growth->active())
        _growth = tween(*this, frames(10)).from(Prop::scale, 0.1).ease(Ease::backOut);
}

// An empty font, a size of 0 or an unknown colour name leaves the default of TextFormat.
TextFormat TextFieldComp::_format() const
{
    TextFormat format{.align = parseAlign(align)};
    if (!font.empty())
        format.font = font;
    if (size > 0)
        format.size = size;
    for (const NamedColor& named : COLORS)
        if (named.name == color)
            format.color = named.color;
    return format;
}

} // namespace thornvale
