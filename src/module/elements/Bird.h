#pragma once

#include "module/elements/Element.h"

namespace thornvale {

/// Perches in the scenery, and flies off for good when the hero comes near.
class Bird : public Element {
public:
    void init();

protected:
    void _manage() override;

private:
    Point _speed;
    Point _acceleration;
    bool _flying = false;
};

} // namespace thornvale
