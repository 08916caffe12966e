#pragma once

#include "module/characters/enemies/Enemy.h"

namespace thornvale {

/// Casts fireballs for as long as the hero is in front of him, and floats over a slide.
class Mage : public Enemy {
public:
    void init(const Spawn& spawn);

protected:
    void _manageReaction() override { _reactWhenInSight(); }
    void _react() override;
    void _manageAttack() override;
    bool _canBeHitClose() const override;
    void _dress(std::string_view label, std::string_view weapon);
};

} // namespace thornvale
