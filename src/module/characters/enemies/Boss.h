#pragma once

#include "module/characters/enemies/Enemy.h"

namespace thornvale {

/// An enemy with life points and a life bar, whom no projectile of the hero can hurt.
class Boss : public Enemy {
public:
    /// Brings in the "Knight", the "Engineer" or the "Wizard": in the boss layer, off to the right.
    static Ref<Boss> spawn(std::string_view name);
    static std::vector<std::string_view> names();
    /// The number of bosses alive.
    static int nbBoss();

    void init(const Spawn& spawn, int lifeMax);

    /// One hit, outside the contact test.
    void forceHit() { _getHit(); }

    /// Whether the hero's touch would count now.
    bool exposed() const { return !dead() && !_recovering() && _canBeHitClose(); }
    int life() const { return _life; }
    int lifeMax() const { return _lifeMax; }

protected:
    /// The boss's behaviour, on every frame of its life.
    virtual void _manage() = 0;
    bool _canBeHitRange() const override { return false; }
    bool _canEscape() const override { return false; }
    void _getHit() override;
    void _win() override;
    void _removeListeners() override;
    void _leaveDisplay() override;

    /// Sends scenery by from time to time, except in the arena.
    void _startScenery();

    int _life = 0;
    int _lifeMax = 0;

private:
    static void _createSeqBg();
    void _fall();
    void _manageScrolling();
    void _updateLifeBar();

    Ref<Clip> _lifeBar;
    Ref<TweenPause> _lifeBarFill;
    Ref<Delay> _delaySeqBg;
};

} // namespace thornvale
