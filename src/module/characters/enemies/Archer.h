#pragma once

#include "module/characters/enemies/Enemy.h"

namespace thornvale {

/// Lobs a single arrow as soon as he is on the screen.
class Archer : public Enemy {
public:
    void init(const Spawn& spawn);

protected:
    void _getInSight() override { _play("notch", true); }
    void _manageReaction() override { _reactWhenInSight(); }
    void _react() override;
};

} // namespace thornvale
