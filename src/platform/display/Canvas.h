#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Filter.h"

#include <memory>

namespace thornvale {

struct Image;
struct ShapeDef;
struct TextLayout;

/// What the leaves of the display list draw on, each in its own coordinates.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawShape(const ShapeDef& shape) = 0;
    virtual void drawText(const TextLayout& text, Point corner) = 0;
    virtual void drawImage(const Image& image) = 0;
    /// Shows only in a mask, or when boxes are asked for.
    virtual void drawBox(const Rect& box, Color color) = 0;
};

} // namespace thornvale
