#pragma once

#include "module/characters/enemies/Enemy.h"

namespace thornvale {

/// A swordsman who lunges at the hero from afar.
class Captain : public Enemy {
public:
    static constexpr double DIST_SLASH = 200;

    void init(const Spawn& spawn);

protected:
    void _manageAttack() override;
};

} // namespace thornvale
