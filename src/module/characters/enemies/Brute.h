#pragma once

#include "module/characters/enemies/Enemy.h"

namespace thornvale {

/// Raises his axe when the hero comes near, and brings it down when he comes nearer.
class Brute : public Enemy {
public:
    void init(const Spawn& spawn);

protected:
    void _getInPosition() override { _wait(); }
    void _react() override;
    void _removeListeners() override;

private:
    void _manageReaction2();
};

} // namespace thornvale
