#include "module/Classes.h"

#include "module/screens/ScreenCountdown.h"
#include "module/screens/ScreenNewSkill.h"
#include "module/screens/ScreenResult.h"
#include "module/screens/titleAnime.h"
#include "platform/library/Library.h"

namespace thornvale {

void defineScreenClasses()
{
    Library::define({
        behaviour<ScreenChallengeResult>(),
        behaviour<ScreenCountdown>(),
        behaviour<ScreenGameResult>(),
        behaviour<ScreenNewSkill>(),
        behaviour<ScreenSurvivalResult>(),
        behaviour<titleAnime>(),
    });
}

} // namespace thornvale
