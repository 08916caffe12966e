#pragma once

#include "module/characters/enemies/Enemy.h"

namespace thornvale {

/// Sword and shield: strikes once when the hero comes near. In the ruins he is a bandit.
class Soldier : public Enemy {
public:
    void init(const Spawn& spawn);

    std::string toString() const override { return _banditSkin ? "Bandit" : "Soldier"; }

protected:
    void _getInPosition() override { _wait(); }
    void _dress(std::string_view label, std::string_view weapon);

private:
    bool _banditSkin = false;
};

} // namespace thornvale
