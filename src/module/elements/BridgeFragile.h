#pragma once

#include "module/elements/Element.h"

namespace thornvale {

class Delay;

/// Trembles once the hero has landed on it and then gives way: the sooner, the faster the world moves.
class BridgeFragile : public Element {
public:
    void init();

protected:
    void _manage() override;
    void _removeListeners() override;

private:
    void _break();

    Ref<Delay> _breakTimer;
};

} // namespace thornvale
