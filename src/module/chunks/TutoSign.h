#pragma once

#include "module/elements/scrolling/Sequence.h"

namespace thornvale {

/// The sign that teaches a zone's new skill, with a labelled frame for each.
class TutoSign : public Sequence {
public:
    void init()
    {
        Sequence::init();
        stop();
    }
};

} // namespace thornvale
