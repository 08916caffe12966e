#pragma once

#include "platform/display/Node.h"
#include "platform/text/TextFormat.h"

namespace thornvale {

struct TextLayout;

/// UTF-8 text in one format; "\r" and "\n" break the line. The field is always as large as its text
/// plus a gutter of 2 px, or as wide as its wrap width. It takes no pointer events.
class TextField : public Node {
public:
    TextField() { mouseEnabled = false; }

    const std::string& text() const { return _text; }
    virtual void setText(std::string_view text);
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    /// Wraps words to this width; 0 for no wrapping.
    void setWrapWidth(double width);
    /// Draws a text that would be wider than this in a smaller size; 0 for no limit.
    void setFitWidth(double width);
    /// The point of the field, in fractions of its size, that lies at its origin. Top left by default.
    void setPivot(Point pivot);

    void paint(Canvas& canvas) const override;

protected:
    Rect _measure() const override;

private:
    const std::shared_ptr<const TextLayout>& _layout() const;
    void _changed();

    std::string _text;
    TextFormat _format;
    double _wrapWidth = 0;
    double _fitWidth = 0;
    Point _pivot;
    mutable std::shared_ptr<const TextLayout> _laidOut;
};

} // namespace thornvale
