/*
 * Declares the flying boss whose phases are driven by three timers and one flight at a time, with
 * two flags telling the frame handler which way to sway and whether it may start the throws again.
 */
#pragma once

#include "module/characters/enemies/Boss.h"

namespace thornvale {

class Tween;

/// Sways overhead lobbing dynamite, and after every third throw charges along the ground.
class Engineer : public Boss {
public:
    // Both his hovering height and, while he lives, the ground that he rests on.
    static constexpr double Y_BASE = 172;
    static constexpr double SPEED_X_MAX = 15;
    // The change of speed per frame while swaying: from -15 to 15 takes 50 frames.
    static constexpr double SPEED_X_PITCH = 0.6;
    static constexpr double GRAVITY_COEF = 1.1;
    static constexpr std::string_view SEQUENCES[] = {"SeqEngineer1", "SeqEngineer2"};

    void init(const Spawn& spawn);

protected:
    void _manage() override;
    void _getInSight() override;
    bool _canBeHitClose() const override;
    void _getHit() override;
    void _die() override;
    void _win() override;
    void _removeListeners() override;

private:
    void _sway();
    void _prepareAttack();
    void _attackSimple();
    void _displayAlert();
    void _removeAlert();
    void _attackCharge();
    void _endCharge();
    void _prepareSpecial();
    void _attackSpecial();
    void _throwSpecial();
    Projectile& _throwDynamite(double power, Point from, double angle);
    void _fly(Tween& flight);
    void _stopFlight();
    void _run() { _play("run"); }

    Ref<Delay> _delayAttack;
    Ref<Delay> _delayAlert;
    Ref<Delay> _delaySpecial;
    Ref<TweenPause> _tweenMove;
    Ref<Clip> _chargeAlert;
    /// The frames that the boss rush takes off his waits.
    double _reduction = 0;
    // 1 charges from left to right, -1 from right to left.
    int _chargeDirection = 1;
    std::size_t _seqIndex = 0;
    bool _goLeft = true;
    // False from the third throw to the end of the charge, and from a hit to the last throw of the
    // special.
    bool _simpleAttackAllowed = true;
};

} // namespace thornvale
