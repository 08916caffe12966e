#include "module/Classes.h"

#include "platform/library/Library.h"

namespace thornvale {

void defineScreenClasses()
{
    Library::define({});
}

} // namespace thornvale
