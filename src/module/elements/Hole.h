#pragma once

#include "module/elements/Element.h"

namespace thornvale {

/// A pit around its origin: it takes the ground away from under the hero, unless he is invincible.
class Hole : public Element {
public:
    void init();

    /// The pit that the hero is over or in, if any.
    static Hole* current();

protected:
    void _manage() override;

private:
    Ref<Clip> _bridge;
};

} // namespace thornvale
