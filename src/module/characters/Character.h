#pragma once

#include "kit/animations/ComplexAnimation.h"
#include "module/interactiveBoxes/HitBox.h"

#include <initializer_list>
#include <map>
#include <string>

namespace thornvale {

class Delay;
class TweenPause;

/// What the hero and the enemies share: a body box, a skin, knockback and the recovery after a hit.
class Character : public ComplexAnimation {
public:
    void init();

    /// Starts a knockback, in pixels per frame. It dies down by itself.
    void startMove(double strengthX, double strengthY);

    /// The name that keys the character's sounds, statistics and awards.
    virtual std::string toString() const { return className(); }
    /// The label that the body parts of a key show; empty if the character has none.
    std::string_view skinOf(const std::string& key) const;

    HitBox& hitBox() const { return *_hitBox; }
    double speedX() const { return _speedX; }
    double speedY() const { return _speedY; }
    double impactX() const { return _impactX; }
    bool dead() const { return _dead; }

protected:
    virtual void _die();
    /// Ends the character's own doings, at death or on leaving the display. A knockback goes on.
    virtual void _removeListeners();
    virtual void _leaveDisplay();
    virtual void _manageImpactX();
    void _pause() override;
    void _resume() override;

    void _destroy();
    void _recover();
    bool _recovering() const;
    void _wear(std::string_view label, std::initializer_list<const char*> keys);
    /// Whether the label in effect of the running move begins with `prefix`.
    bool _labelBegins(std::string_view prefix) const;

    std::map<std::string, std::string> SKIN;
    Ref<HitBox> _hitBox;
    Ref<Delay> _recoverDelay;
    /// The blinking; a recovery after a dodge has none.
    Ref<TweenPause> _recoverTween;
    /// The y on which a vertical knockback ends.
    double _relativeGround = 0;
    double _impactX = 0;
    double _impactY = 0;
    double _speedX = 0;
    double _speedY = 0;

private:
    void _manageImpactY();
    void _endRecover();

    bool _dead = false;
};

} // namespace thornvale
