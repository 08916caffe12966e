#pragma once

#include "module/chunks/StatueFigure.h"
#include "module/elements/scrolling/Sequence.h"

namespace thornvale {

/// The chunk with the hero's statue, in one of its variants.
class SeqStatue : public Sequence {
public:
    void init()
    {
        Sequence::init();
        StatueFigure::pickVariant(*this);
    }
};

} // namespace thornvale
