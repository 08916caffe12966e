#pragma once

#include "module/elements/Element.h"
#include "platform/library/Parameters.h"

namespace thornvale {

class Block;

/// A portcullis that comes down from the moment its chunk appears, or stays where it was raised to.
class Gate : public Element {
public:
    static constexpr double TOP = 190;

    void init();
    static void describe(Parameters<Gate>& parameters);

    double openingHeight = 200;
    bool closing = true;

protected:
    void _firstFrame() override;
    void _manage() override;

private:
    void _fitBlock();

    Ref<Clip> _grid;
    Ref<Block> _block;
};

} // namespace thornvale
