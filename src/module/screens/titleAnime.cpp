#include "module/screens/titleAnime.h"

#include "module/system/Sounds.h"

namespace thornvale {

void titleAnime::_cue(int frame)
{
    switch (frame) {
    case 10: Sounds::chains().read(0.4, 700); break;
    case 15: Sounds::clang().read(0.25, 10); break;
    case 20: Sounds::chains().read(0.1, 700); break;
    case 22: Sounds::clang().read(0.05, 50); break;
    }
}

} // namespace thornvale
