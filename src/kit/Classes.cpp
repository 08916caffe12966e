#include "kit/Classes.h"

#include "platform/library/Library.h"

namespace thornvale {

void defineKitClasses()
{
    Library::define({});
}

} // namespace thornvale
