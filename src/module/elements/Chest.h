#pragma once

#include "module/elements/Element.h"

namespace thornvale {

class Delay;

/// Opens at the hero's touch and throws out six pieces of the zone's loot, which are his at once.
class Chest : public Element {
public:
    void init();

    /// Lists the loot that this run's chests hold.
    static void defineZoneLoot();

protected:
    void _manage() override;

private:
    void _open();
    void _throwItem();
    void _stopThrowing();

    Ref<Delay> _itemTimer;
    int _previousDraw = -1;
};

} // namespace thornvale
