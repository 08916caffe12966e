#pragma once

#include "platform/display/Container.h"
#include "platform/display/LoaderInfo.h"

/// The module's one entry: builds its root clip as a child of `holder`. The game starts when the host,
/// having put the holder on the stage, completes `info`.
extern "C" void thornvaleCreateModule(thornvale::Container& holder, thornvale::LoaderInfo& info);

namespace thornvale {

/// Starts the game as the stage's only program.
inline void startModule(Container& stage)
{
    const Ref<LoaderInfo> info = make<LoaderInfo>();
    thornvaleCreateModule(stage, *info);
    info->complete();
}

} // namespace thornvale
