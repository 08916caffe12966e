#pragma once

#include "platform/events/Object.h"

namespace thornvale {

/// Plays one cutscene at a time over everything, with a skip button.
class CutsceneManager {
public:
    /// The clip must send AnimationEvent::COMPLETE at its end, and from its frame labelled "skip". From a
    /// frame labelled "closing", where the picture fades away, there is nothing left to skip.
    static void create(std::string_view symbol, Callback onEnd);
    static void startIntroBoss();
    static void startOutroBoss();
    static bool playing();

private:
    static void _skip();
    static void _watchClosing();
    static void _end();
};

} // namespace thornvale
