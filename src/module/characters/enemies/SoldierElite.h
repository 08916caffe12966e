#pragma once

#include "module/characters/enemies/Soldier.h"

namespace thornvale {

/// Waits behind a shield that parries projectiles, then strikes twice, again and again.
class SoldierElite : public Soldier {
public:
    void init(const Spawn& spawn);

    std::string toString() const override { return "SoldierElite"; }

protected:
    void _getInSight() override {}
    bool _canBeHitRange() const override { return !moveIs("wait"); }
};

} // namespace thornvale
