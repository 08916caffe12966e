#pragma once

#include "module/characters/enemies/Boss.h"

namespace thornvale {

/// The Black Captain: sends a shockwave and swings away; each hit makes him leap back and dash.
class Knight : public Boss {
public:
    void init(const Spawn& spawn);

protected:
    void _manage() override;
    void _manageAttack() override;
    bool _canBeHitClose() const override;
    void _getHit() override;

private:
    void _jumpBack(std::string_view move, Callback then);
    void _attackWave();
    void _attackMulti();
    void _attackSlash();
};

} // namespace thornvale
