/*
 * Hands the library the behaviours of the body parts and interactive boxes in one call, which the
 * module's entry makes before it builds Main.
 */
#include "module/Classes.h"

#include "module/characters/CharacterPart.h"
#include "module/characters/Hand.h"
#include "module/characters/ProwlerChest.h"
#include "module/interactiveBoxes/EnemyAttack.h"
#include "module/interactiveBoxes/EnemyBox.h"
#include "module/interactiveBoxes/HitBox.h"
#include "platform/library/Library.h"

namespace thornvale {

void defineCharacterClasses()
{
    Library::define({behaviour<CharacterPart>(), behaviour<EnemyAttack>(), behaviour<EnemyBox>(),
                     behaviour<Hand>(), behaviour<HitBox>(), behaviour<ProwlerChest>()});
}

} // namespace thornvale
