#pragma once

#include "kit/animations/Freezable.h"

namespace thornvale {

class Character;

/// Anything thrown. It tests only the ground: what it meets sends it PROJECTILE_COLLIDE.
class Projectile : public Freezable {
public:
    /// `power` is in pixels per frame and `angle` in degrees clockwise from the right. With `scrolling`
    /// the world carries it along.
    void init(std::string_view graphic, Container& container, Character& thrower, double power, double x,
              double y, double angle, bool scrolling = false, bool matchAngle = true);

    /// Skips some frames of straight flight.
    void forceMove(int frameCount);

    Clip& graphic() const { return *_graphic; }
    /// Null once the hero's projectile has struck.
    Clip* hitBox() const { return _hitBox.get(); }
    /// Null once the thrower is gone.
    Character* thrower() const { return _thrower.lock().get(); }
    /// The Wizard's staff does no harm: the hero's touch sends it back.
    bool reflectable() const { return _graphic->symbol() == "PearlStaff"; }
    bool hasCollide() const { return _hasCollide; }
    bool canHitEnemy() const { return _canHitEnemy; }
    void setCanHitEnemy(bool canHit) { _canHitEnemy = canHit; }
    bool gravityEnabled() const { return _gravityEnabled; }
    void setGravityEnabled(bool enabled) { _gravityEnabled = enabled; }
    void setGravityCoef(double coefficient) { _gravityCoef = coefficient; }

protected:
    virtual void _collide();
    virtual bool _isOut() const;
    virtual void _leaveDisplay();

    void _blast();

    Ref<Clip> _hitBox;

private:
    void _manage();
    void _manageRemove();
    bool _isOver() const;
    void _reflect();
    void _strikeBack();

    Ref<Clip> _graphic;
    std::weak_ptr<Character> _thrower;
    /// The symbol of its trail; empty if it leaves none.
    std::string_view _particle;
    double _xSpeed = 0;
    double _ySpeed = 0;
    double _gravityCoef = 1;
    bool _gravityEnabled = false;
    bool _scrolling = false;
    bool _canHitEnemy = false;
    bool _hasCollide = false;
    bool _hasCollideGround = false;
};

} // namespace thornvale
