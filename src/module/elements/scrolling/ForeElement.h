#pragma once

#include "module/elements/scrolling/ScrollingElement.h"

namespace thornvale {

/// Decor that lifts itself out of its chunk into the foreground, to pass in front of the hero.
class ForeElement : public ScrollingElement {
public:
    void init();

protected:
    void _firstFrame() override;
};

} // namespace thornvale
