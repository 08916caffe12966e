/*
 * Registers the classes of the level's objects with the library in a single call. Other code then
 * asks for objects by symbol name, as Gate does with "BlockBox" and Chest with its loot. A class
 * may serve several symbols: Item stands behind both "Ruby" and "Purse" and tells them apart by
 * className.
 */
#include "module/Classes.h"

#include "module/chunks/ProjectileBarrel.h"
#include "module/chunks/SeqStatue.h"
#include "module/chunks/StatueFigure.h"
#include "module/chunks/TutoSign.h"
#include "module/chunks/platform_wood.h"
#include "module/chunks/roof_thick.h"
#include "module/elements/BearTrap.h"
#include "module/elements/Bird.h"
#include "module/elements/BridgeFragile.h"
#include "module/elements/Chest.h"
#include "module/elements/DivePoint.h"
#include "module/elements/Fan.h"
#include "module/elements/Flower.h"
#include "module/elements/Gate.h"
#include "module/elements/Glimette.h"
#include "module/elements/Hole.h"
#include "module/elements/Item.h"
#include "module/elements/Prisoner.h"
#include "module/elements/SwingPoint.h"
#include "module/elements/Target.h"
#include "module/elements/WallRunable.h"
#include "module/elements/scrolling/ForeElement.h"
#include "module/interactiveBoxes/Block.h"
#include "module/interactiveBoxes/ClothesBox.h"
#include "module/interactiveBoxes/Rope.h"
#include "platform/library/Library.h"

namespace thornvale {

void defineWorldClasses()
{
    // Base classes such as DynamicElement and Sequence are listed in their own right, beside
    // Flower and TutoSign that derive from them. A new class that the library is to know needs its
    // line here and its include above. Cloth, whose init takes the name of a graphic, is not in
    // the list.
    Library::define({
        behaviour<BearTrap>(),
        behaviour<Bird>(),
        behaviour<Block>(),
        behaviour<BridgeFragile>(),
        behaviour<Chest>(),
        behaviour<ClothesBox>(),
        behaviour<DivePoint>(),
        behaviour<DynamicElement>(),
        behaviour<Fan>(),
        behaviour<Flower>(),
        behaviour<ForeElement>(),
        behaviour<Gate>(),
        behaviour<Glimette>(),
        behaviour<Hole>(),
        behaviour<Item>(),
        behaviour<Prisoner>(),
        behaviour<ProjectileBarrel>(),
        behaviour<Rope>(),
        behaviour<ScrollingElement>(),
        behaviour<SeqStatue>(),
        behaviour<Sequence>(),
        behaviour<StatueFigure>(),
        behaviour<SwingPoint>(),
        behaviour<Target>(),
        behaviour<TutoSign>(),
        behaviour<WallRunable>(),
        behaviour<platform_wood>(),
        behaviour<roof_thick>(),
    });
}

} // namespace thornvale
