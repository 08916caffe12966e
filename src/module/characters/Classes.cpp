#include "module/Classes.h"

#include "platform/library/Library.h"

namespace thornvale {

void defineCharacterClasses()
{
    Library::define({});
}

} // namespace thornvale
