/*
 * Holds the main container through one shared reference, created empty on first use, which
 * setMain() points at another container.
 */
#include "kit/system/Global.h"

namespace thornvale {

namespace {

Ref<Container>& mainContainer()
{
    static Ref<Container> container = make<Container>();
    return container;
}

} // namespace

Container& Global::main()
{
    return *mainContainer();
}

void Global::setMain(Container& main)
{
    mainContainer() = ref(&main);
}

} // namespace thornvale
