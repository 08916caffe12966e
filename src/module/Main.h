#pragma once

#include "platform/display/Clip.h"
#include "platform/display/LoaderInfo.h"

namespace thornvale {

class Game;
class Preloader;

/// The module's root clip: shows the preloader, starts every service once, then holds the scene of each run.
class Main : public Clip {
public:
    void init(LoaderInfo& info);

    /// The one run object. It exists before anything is displayed, and between runs too.
    static Game& game();

private:
    void _startUp();
    void _showDomain(const Event& event);
    void _toggleCounters(const Event& event);

    Ref<Preloader> _preloader;
};

} // namespace thornvale
