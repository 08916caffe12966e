#include "module/interactiveBoxes/ClothesBox.h"

#include "kit/utils/Maths.h"
#include "module/elements/Cloth.h"

namespace thornvale {

namespace {

/// The commoner pieces stand in it more than once.
constexpr std::string_view LAUNDRY[] = {
    "Cloth0", "Cloth1", "Cloth2", "Cloth3", "Cloth4", "Cloth5", "Cloth6", "Cloth7", "Cloth8", "Cloth9",
    "Cloth1", "Cloth2", "Cloth3", "Cloth5", "Cloth6", "Cloth8", "Cloth9", "Cloth6", "Cloth2", "Cloth7",
};

} // namespace

void ClothesBox::init()
{
    Clip::init();
    removeChildren();
    addChild(make<Cloth>(LAUNDRY[Maths::randInt(std::size(LAUNDRY))]));
}

} // namespace thornvale
