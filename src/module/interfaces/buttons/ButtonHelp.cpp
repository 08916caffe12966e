/*
 * Gives the help button its hover state and sends clicks to Menu::clickHelp.
 */
#include "module/interfaces/buttons/ButtonHelp.h"

#include "module/interfaces/Menu.h"

namespace thornvale {

void ButtonHelp::init()
{
    ButtonCore::init();
    setHasOverState(true);
    setFunctionClick(&Menu::clickHelp);
}

} // namespace thornvale
