/*
 * Keeps a text with its format and limits, and lays it out only when its size or drawing is
 * needed. Changes to the text, format or widths drop the cached layout and invalidate the bounds;
 * measuring and painting then share one new layout.
 */
#include "platform/text/TextField.h"

#include "platform/display/Canvas.h"
#include "platform/text/TextLayout.h"

namespace thornvale {

void TextField::setText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    _changed();
}

void TextField::setFormat(const TextFormat& format)
{
    _format = format;
    _changed();
}

void TextField::setWrapWidth(double width)
{
    _wrapWidth = width;
    _changed();
}

void TextField::setFitWidth(double width)
{
    _fitWidth = width;
    _changed();
}

void TextField::setPivot(Point pivot)
{
    // The pivot only shifts the box, so the cached layout is kept.
    _pivot = pivot;
    _invalidateBounds();
}

void TextField::paint(Canvas& canvas) const
{
    const Rect box = localBounds();
    canvas.drawText(*_layout(), {box.x, box.y});
}

Rect TextField::_measure() const
{
    const TextLayout& layout = *_layout();
    return {-_pivot.x * layout.width, -_pivot.y * layout.height, layout.width, layout.height};
}

const std::shared_ptr<const TextLayout>& TextField::_layout() const
{
    if (_laidOut)
        return _laidOut;
    _laidOut = std::make_shared<const TextLayout>(_text, _format, _wrapWidth);
    // The gutters do not shrink with the text, so they are left out of the ratio: a width of 204
    // fitted to 104 gives 100 / 200, half the size.
    if (constexpr double GUTTERS = 2 * TextLayout::GUTTER;
        _fitWidth > GUTTERS && _laidOut->width > _fitWidth) {
        TextFormat smaller = _format;
        smaller.size *= (_fitWidth - GUTTERS) / (_laidOut->width - GUTTERS);
        _laidOut = std::make_shared<const TextLayout>(_text, smaller, _wrapWidth);
    }
    return _laidOut;
}

void TextField::_changed()
{
    _laidOut.reset();
    _invalidateBounds();
}

} // namespace thornvale
