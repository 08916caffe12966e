#pragma once

#include "module/elements/Element.h"
#include "platform/library/Parameters.h"

namespace thornvale {

class Projectile;

/// What a marksman throws at: a success when a projectile hits it, a miss when it scrolls away.
class Target : public Element {
public:
    static void describe(Parameters<Target>& parameters);

    /// How far it travels down from its place and back; up, if negative.
    int moveHeight = 0;

protected:
    void _firstFrame() override;
    void _manage() override;

private:
    void _move();
    void _getHit(Projectile& projectile);

    double _top = 0;
    double _range = 0;
    double _speedY = 0;
};

} // namespace thornvale
