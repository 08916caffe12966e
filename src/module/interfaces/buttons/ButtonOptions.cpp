/*
 * Gives the options button its hover state and sends clicks to Menu::clickOptions.
 */
#include "module/interfaces/buttons/ButtonOptions.h"

#include "module/interfaces/Menu.h"

namespace thornvale {

void ButtonOptions::init()
{
    ButtonCore::init();
    setHasOverState(true);
    setFunctionClick(&Menu::clickOptions);
}

} // namespace thornvale
