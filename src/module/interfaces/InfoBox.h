#pragma once

#include "kit/animations/PauseObject.h"
#include "platform/text/TextFormat.h"

#include <optional>

namespace thornvale {

class Delay;

/// A floating text: it pops up, lives for some frames, fades and removes itself.
class InfoBox : public PauseObject {
public:
    void init(std::string_view text, Container& container, double x, double y, double life, int size,
              TextFormat format, std::optional<GlowFilter> glow = {});

    /// In place of the plain life, the text hops up and falls back while it drifts sideways.
    void bounce(double rise, double drift = -65);
    /// The text rises while it lives.
    void slideUp(double rise);

private:
    void _suspendLife();
    void _resumeLife();
    void _fadeOut();
    void _finish();

    double _life = 0;
    Ref<Delay> _lifeTimer;
    /// The frames lived, while the box waits off the display with its layer.
    std::optional<double> _suspendedAt;
};

} // namespace thornvale
