#pragma once

#include "module/elements/scrolling/ScrollingElement.h"

namespace thornvale {

/// A level chunk. `create<Sequence>("R1")` puts it at the right edge of the run, on the ground line; it
/// tells the stage once its right end has come on screen.
class Sequence : public ScrollingElement {
public:
    void init();

protected:
    void _manage() override;

private:
    bool _mustAnnounce = true;
};

} // namespace thornvale
