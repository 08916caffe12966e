#pragma once

#include "module/characters/enemies/Mage.h"

namespace thornvale {

/// A mage of the dark, with one fast blast to each attack.
class Cultist : public Mage {
public:
    void init(const Spawn& spawn);

protected:
    void _manageAttack() override;
};

} // namespace thornvale
