#pragma once

#include "module/characters/Projectile.h"

namespace thornvale {

class SoundMax;

/// The hero's projectile, in his chosen skin. It flies on far beyond the right edge of the screen.
class ProwlerProj : public Projectile {
public:
    void init(std::string_view graphic, Container& container, Character& thrower, double power, double x,
              double y, double angle, bool scrolling = false);

protected:
    void _collide() override;
    bool _isOut() const override;
    void _leaveDisplay() override;

private:
    void _stopSound();

    Ref<SoundMax> _soundFly;
};

} // namespace thornvale
