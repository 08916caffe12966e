#pragma once

#include "module/characters/enemies/Enemy.h"

namespace thornvale {

/// Charges across the screen. No projectile stops him.
class Berserker : public Enemy {
public:
    void init(const Spawn& spawn);

protected:
    void _react() override;
    bool _canBeHitRange() const override { return false; }
    void _die() override;
    void _removeListeners() override;

private:
    void _manage();
};

} // namespace thornvale
