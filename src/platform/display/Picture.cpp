/*
 * Shows and measures one shared, immutable image; init must supply it before painting or asking
 * for bounds, since both dereference it.
 */
#include "platform/display/Picture.h"

#include "platform/core/Image.h"
#include "platform/display/Canvas.h"

namespace thornvale {

void Picture::init(Image image)
{
    _image = std::make_shared<const Image>(std::move(image));
    _invalidateBounds();
}

void Picture::paint(Canvas& canvas) const
{
    canvas.drawImage(*_image);
}

Rect Picture::_measure() const
{
    return {0, 0, static_cast<double>(_image->width), static_cast<double>(_image->height)};
}

} // namespace thornvale
