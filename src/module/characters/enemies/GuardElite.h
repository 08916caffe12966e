#pragma once

#include "module/characters/enemies/Guard.h"

namespace thornvale {

/// Strikes twice with a double blade, or down at a hero below his ledge, again and again.
class GuardElite : public Guard {
public:
    void init(const Spawn& spawn);

    std::string toString() const override { return "GuardElite"; }

protected:
    void _attack() override;
};

} // namespace thornvale
