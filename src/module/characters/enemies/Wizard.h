#pragma once

#include "module/characters/enemies/Boss.h"
#include "platform/tween/Ease.h"

namespace thornvale {

/// Dark Vorn: teleports and casts from behind a shield, and can be struck only while a spell has worn
/// him out. In his second life the hero beats him with his own staff.
class Wizard : public Boss {
public:
    static constexpr int LIFE_BASE = 4;
    static constexpr int LIFE_PART2 = 8;
    static constexpr double PROJ_ANGLE = 20;
    static constexpr double PROJ_SPEED = 11;
    static constexpr double SHIELD_ALPHA = 0.45;
    static constexpr double X_DEFAULT = 750;
    static constexpr double BALLS_Y[] = {530, 490, 440};

    void init(const Spawn& spawn);

protected:
    void _manage() override;
    void _manageAttack() override;
    bool _canBeHitClose() const override;
    void _getHit() override;
    void _wait() override;
    void _removeListeners() override;

private:
    void _repulse();
    void _addShield();
    void _removeShield();
    void _fadeShield(double fromScale, double fromAlpha, double toScale, double toAlpha, int duration,
                     Ease ease);

    void _reinit();
    void _reinitFast();
    void _teleport(Point target, Callback then);
    void _teleportAnywhere();
    void _startWeak();
    void _stopWeak();
    void _stopTimers();

    void _attackFly();
    void _prepareBeam();
    void _attackBeam();
    void _attackSpecial();
    void _attackMulti();
    void _cast();
    void _castFireballs();
    void _castDoubleBolt();
    void _castMeteor();
    void _castRandomBall();

    Ref<Delay> _delayTeleport;
    Ref<Delay> _delayWeak;
    Ref<Clip> _magicShield;
    /// The second life bar is on.
    bool _lastPhase = false;
    /// The meteor waves still to cast.
    int _nbAtkSpecial = 0;
    std::vector<double> _ballsY;
    std::size_t _indexBall = 0;
    int _nbBallsSent = 0;
};

} // namespace thornvale
