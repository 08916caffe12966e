#pragma once

#include "module/elements/Element.h"

namespace thornvale {

/// The end of a zone without a boss: the scene cuts to the hero's dive, and his landing completes it.
class DivePoint : public Element {
protected:
    void _manage() override;

private:
    void _dive();
    void _land();
    void _stopWaiting();
};

} // namespace thornvale
