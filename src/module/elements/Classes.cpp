#include "module/Classes.h"

#include "platform/library/Library.h"

namespace thornvale {

void defineWorldClasses()
{
    Library::define({});
}

} // namespace thornvale
