#pragma once

#include "module/elements/Element.h"

namespace thornvale {

/// A piece of laundry, which drops when the hero brushes it as he hangs on a rope.
class Cloth : public Element {
public:
    void init(std::string_view graphic);

protected:
    void _manage() override;

private:
    Ref<Clip> _graphic;
};

} // namespace thornvale
