/*
 * Registers the kit's behaviours with the library in a single define call, which makes this list
 * the place to add a class that a symbol should be able to name.
 */
#include "kit/Classes.h"

#include "kit/animations/AnimationLoop.h"
#include "kit/animations/AnimationPlay.h"
#include "kit/animations/AnimationStop.h"
#include "kit/interfaces/KeyInfo.h"
#include "kit/interfaces/KeyInputComp.h"
#include "kit/interfaces/Preloader.h"
#include "kit/interfaces/Screen.h"
#include "kit/interfaces/TextFieldComp.h"
#include "kit/interfaces/TooltipComp.h"
#include "kit/interfaces/buttons/ButtonClose.h"
#include "kit/interfaces/buttons/ButtonExtLink.h"
#include "kit/interfaces/buttons/ButtonFbShare.h"
#include "kit/interfaces/buttons/ButtonMusic.h"
#include "kit/interfaces/buttons/ButtonQuality.h"
#include "kit/interfaces/buttons/ButtonSounds.h"
#include "kit/utils/Bitmap.h"
#include "platform/library/Library.h"

namespace thornvale {

void defineKitClasses()
{
    // The bases PauseObject and AnimationOnce are not in the list, and neither is AnimationMax,
    // whose init takes arguments and which ComplexAnimation makes in code. ButtonCore has no
    // include of its own and arrives through one of the headers above.
    Library::define({
        behaviour<AnimationLoop>(),
        behaviour<AnimationPlay>(),
        behaviour<AnimationStop>(),
        behaviour<Bitmap>(),
        behaviour<ButtonClose>(),
        behaviour<ButtonCore>(),
        behaviour<ButtonExtLink>(),
        behaviour<ButtonFbShare>(),
        behaviour<ButtonMusic>(),
        behaviour<ButtonQuality>(),
        behaviour<ButtonSounds>(),
        behaviour<KeyInfo>(),
        behaviour<KeyInputComp>(),
        behaviour<Preloader>(),
        behaviour<Screen>(),
        behaviour<TextFieldComp>(),
        behaviour<TooltipComp>(),
    });
}

} // namespace thornvale
