/*
 * Draws on the first frame whether the element stays, then shifts it at random.
 */
#include "module/elements/DynamicElement.h"

#include "kit/utils/Maths.h"

namespace thornvale {

void DynamicElement::describe(Parameters<DynamicElement>& parameters)
{
    parameters.add("randX", &DynamicElement::randX);
    parameters.add("randY", &DynamicElement::randY);
    parameters.add("popRate", &DynamicElement::popRate);
}

void DynamicElement::_firstFrame()
{
    // A popRate of 20 keeps the element on draws below 20.
    if (Maths::rand(100) >= popRate) {
        remove();
        return;
    }
    // A randX of 30 shifts it by -30 to 30.
    const double dx = Maths::rand(2 * randX) - randX;
    const double dy = Maths::rand(2 * randY) - randY;
    moveBy(dx, dy);
}

} // namespace thornvale
