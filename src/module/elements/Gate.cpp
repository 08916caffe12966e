/*
 * Lowers a grid step by step and stretches an invisible-to-the-player's-eye-independent block to
 * match it, so that what stops the hero follows what he sees.
 */
#include "module/elements/Gate.h"

#include "kit/utils/Maths.h"
#include "module/game/ScrollingManager.h"
#include "module/interactiveBoxes/Block.h"
#include "platform/library/Library.h"

#include <cmath>

namespace thornvale {

void Gate::describe(Parameters<Gate>& parameters)
{
    parameters.add("openingHeight", &Gate::openingHeight);
    parameters.add("closing", &Gate::closing);
}

void Gate::init()
{
    Element::init();
    _grid = create("Grid");
    // Taking the lintel's index puts the grid behind it.
    addChildAt(*_grid, indexOf(child("lintel")));
    _grid->setMask(&addChild(create("GridMask")));

    _block = create<Block>("BlockBox");
    _block->setProperties(true, true, false, true);
    addChild(_block);
}

void Gate::_firstFrame()
{
    // _step has already run _manage once, so this overrides that first move.
    _grid->setY(-openingHeight);
    _fitBlock();
    _block->setWidth(40);
    if (!closing)
        _disable();
}

void Gate::_manage()
{
    _fitBlock();
    // At a speed of 5 the step is 1.35 a frame.
    _grid->setY(Maths::increase(_grid->y(), 0, 0.85 + 0.1 * ScrollingManager::speed()));
}

void Gate::_fitBlock()
{
    // With the grid at -100 the height is 90 and the block's y is -155.
    const double height = std::abs(-TOP - _grid->y());
    _block->setScaleY(height / _block->localBounds().height);
    _block->setY(_grid->y() - height / 2 - 10);
}

} // namespace thornvale
