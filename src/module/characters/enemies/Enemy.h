#pragma once

#include "module/characters/Character.h"

namespace thornvale {

class Projectile;
class Prowler;

/// What every enemy does alike: it comes into sight, runs, reacts to the hero, is struck and dies.
class Enemy : public Character {
public:
    /// Where an enemy appears, in its container's coordinates.
    struct Spawn {
        Container& container;
        double x = 0;
        double y = 0;
        /// The pixels that it runs to the left after coming into sight.
        int runOn = 0;
        bool special = false;
    };

    /// The glimons that a kill is worth, by `formatedName`. Bosses have no entry.
    static const std::map<std::string, int> VALUES;

    void init(const Spawn& spawn);

    /// The name in lower case, which keys the statistics and the glim book.
    std::string formatedName() const;

protected:
    static constexpr double SCALE = 0.7;
    static constexpr int SPEED = 7;

    virtual void _getInSight();
    virtual void _getInPosition() {}
    virtual void _manageReaction();
    virtual void _react() { _attack(); }
    virtual void _attack();
    virtual void _manageAttack();
    virtual void _endAttack();
    virtual void _wait();
    virtual bool _canBeHitClose() const { return true; }
    virtual bool _canBeHitRange() const { return true; }
    virtual bool _canEscape() const { return true; }
    virtual void _getHit();
    /// The answer to the hero's death.
    virtual void _win();
    void _die() override;
    void _removeListeners() override;

    static Prowler& _hero();
    /// Whether a common soldier wears the rags of an outlaw: always in the ruins, by chance in the village.
    static bool _drawOutlaw();
    /// Gives each label the clip named after it: "attackEnd" of the family "Guard" is `GuardAttackEnd`.
    void _defineMoves(const std::string& family, std::initializer_list<std::string> labels);
    /// One clip for every way of dying.
    void _defineDeath(const std::string& symbol);
    /// Starts a looping move afresh, so that its parts take up a new skin.
    void _replay(std::string_view move);

    void _manageInSight();
    void _reactWhenInSight();
    /// Drops the sight test, the run and the reaction test.
    void _takePosition();
    /// Plays an attack to its end, watching its labels.
    void _strike(std::string_view move);
    void _watchAttack();
    void _stopWatchingAttack();
    void _readAttackSound() const;
    /// Whether the hero is to the left and within these distances.
    bool _heroWithin(double distanceX, double distanceY) const;
    double _getDistProwlerX() const;
    double _getDistProwlerY() const;
    /// Throws something into the projectiles layer.
    Projectile& _launch(std::string_view graphic, double power, Point from, double angle,
                        bool scrolling = false, bool matchAngle = true);

    /// The enemy reacts within `_baseX` + the scroll speed x `_coefX` across and `_distActionY` up or down.
    double _baseX = 0;
    double _coefX = 0;
    int _distActionY = 0;
    int _runDistance = 0;
    int _sightPointX = 0;
    bool _inSight = false;
    /// After each attack the enemy may react again.
    bool _multiReact = false;
    /// The position on the screen, refreshed first thing in every frame.
    double _x = 0;
    double _y = 0;

private:
    void _manageCollision();
    void _meetHero();
    void _meetProjectiles();
    void _meetProjectile(Projectile& projectile);
    void _manageRun();
    void _creditKill();
    void _chooseDeath();

    int _distanceRan = 0;
    bool _killedByEnemies = false;
    bool _special = false;
};

} // namespace thornvale
