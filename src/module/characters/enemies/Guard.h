#pragma once

#include "module/characters/enemies/Enemy.h"

namespace thornvale {

/// A tall spearman who thrusts once. In the ruins he is a marauder.
class Guard : public Enemy {
public:
    void init(const Spawn& spawn);

    std::string toString() const override { return _banditSkin ? "Marauder" : "Guard"; }

protected:
    void _getInPosition() override { _wait(); }
    void _dress(std::string_view label, std::string_view weapon);

private:
    bool _banditSkin = false;
};

} // namespace thornvale
