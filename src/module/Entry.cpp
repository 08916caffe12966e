/*
 * Loads the library, defines the classes of the kit and of the module, then builds Main as a child
 * of the holder.
 */
#include "module/Entry.h"

#include "kit/Classes.h"
#include "module/Classes.h"
#include "module/Main.h"
#include "platform/library/Library.h"

void thornvaleCreateModule(thornvale::Container& holder, thornvale::LoaderInfo& info)
{
    using namespace thornvale;

    Library::load();
    defineKitClasses();
    defineWorldClasses();
    defineCharacterClasses();
    defineInterfaceClasses();
    defineScreenClasses();
    Library::beginCheck();

    holder.addChild(make<Main>(info));
}
