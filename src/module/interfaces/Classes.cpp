#include "module/Classes.h"

#include "platform/library/Library.h"

namespace thornvale {

void defineInterfaceClasses()
{
    Library::define({});
}

} // namespace thornvale
