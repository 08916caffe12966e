#pragma once

#include "platform/display/Node.h"

namespace thornvale {

struct Image;

/// Shows pixels that came from outside the library, with its origin at their top left corner.
class Picture : public Node {
public:
    void init(Image image);
    void paint(Canvas& canvas) const override;

protected:
    Rect _measure() const override;

private:
    std::shared_ptr<const Image> _image;
};

} // namespace thornvale
