/*
 * Hands Library::define() one behaviour entry for each concrete screen and cutscene class of this
 * folder, all in a single call. A new screen class needs both its include and its line in that
 * list.
 */
#include "module/Classes.h"

#include "module/screens/CreditSecret.h"
#include "module/screens/IntroBoss1.h"
#include "module/screens/IntroBoss2.h"
#include "module/screens/IntroBoss3.h"
#include "module/screens/Outro.h"
#include "module/screens/OutroBoss1.h"
#include "module/screens/OutroBoss2.h"
#include "module/screens/OutroBoss3.h"
#include "module/screens/ScreenCountdown.h"
#include "module/screens/ScreenNewSkill.h"
#include "module/screens/ScreenResult.h"
#include "module/screens/titleAnime.h"
#include "platform/library/Library.h"

namespace thornvale {

void defineScreenClasses()
{
    // ScreenResult is left out on purpose: its constructor is protected and wants a chains frame,
    // which only the three result screens derived from it supply.
    Library::define({
        behaviour<CreditSecret>(),
        behaviour<IntroBoss1>(),
        behaviour<IntroBoss2>(),
        behaviour<IntroBoss3>(),
        behaviour<Outro>(),
        behaviour<OutroBoss1>(),
        behaviour<OutroBoss2>(),
        behaviour<OutroBoss3>(),
        behaviour<ScreenChallengeResult>(),
        behaviour<ScreenCountdown>(),
        behaviour<ScreenGameResult>(),
        behaviour<ScreenNewSkill>(),
        behaviour<ScreenSurvivalResult>(),
        behaviour<titleAnime>(),
    });
}

} // namespace thornvale
