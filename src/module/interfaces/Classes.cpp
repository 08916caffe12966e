/*
 * Hands the behaviours of the interface buttons to the Library in one call, so that its symbols
 * can be tied to these classes.
 */
#include "module/Classes.h"

#include "module/interfaces/buttons/ButtonArena.h"
#include "module/interfaces/buttons/ButtonChallenge.h"
#include "module/interfaces/buttons/ButtonFastMode.h"
#include "module/interfaces/buttons/ButtonHelp.h"
#include "module/interfaces/buttons/ButtonOptions.h"
#include "module/interfaces/buttons/ButtonShopItem.h"
#include "module/interfaces/buttons/ButtonUpgrade.h"
#include "module/interfaces/buttons/ButtonWiki.h"
#include "module/interfaces/buttons/ButtonWikiInfo.h"
#include "module/interfaces/buttons/ButtonZone.h"
#include "platform/library/Library.h"

namespace thornvale {

void defineInterfaceClasses()
{
    // The list is the whole registration made here: a new button class needs both its include
    // above and a line of its own below. A button left out still compiles, as nothing here checks
    // the list.
    Library::define({
        behaviour<ButtonArena>(),
        behaviour<ButtonChallenge>(),
        behaviour<ButtonFastMode>(),
        behaviour<ButtonHelp>(),
        behaviour<ButtonOptions>(),
        behaviour<ButtonShopItem>(),
        behaviour<ButtonUpgrade>(),
        behaviour<ButtonWiki>(),
        behaviour<ButtonWikiInfo>(),
        behaviour<ButtonZone>(),
    });
}

} // namespace thornvale
