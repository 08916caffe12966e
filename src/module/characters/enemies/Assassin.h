#pragma once

#include "module/characters/enemies/Enemy.h"

namespace thornvale {

/// Comes out of hiding, leaps over the hero or slides under him, and throws a dagger at his back.
class Assassin : public Enemy {
public:
    void init(const Spawn& spawn);

protected:
    void _getInSight() override {}
    void _react() override;
    void _endAttack() override;

private:
    void _chooseAction();
};

} // namespace thornvale
