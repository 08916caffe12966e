/*
 * Runs an enemy from spawn to death through frame handlers that come and go with his stage: sight,
 * run, reaction, attack. The contact test comes first in each frame and refreshes _x and _y, the
 * scene position that the distance tests and launches rely on. Touches and projectiles lead to
 * _getHit, which kills at once unless a subclass overrides it. Death credits the kill and removes
 * the listeners; the hero's own death leads to _win instead, which sends the enemy back to
 * waiting.
 */
#include "module/characters/enemies/Enemy.h"

#include "kit/animations/AnimationMax.h"
#include "kit/sounds/SoundMax.h"
#include "kit/utils/Maths.h"
#include "kit/utils/Service.h"
#include "kit/utils/VennickAPI.h"
#include "module/Main.h"
#include "module/characters/Projectile.h"
#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/events/AwardEvent.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/buttons/ButtonWiki.h"
#include "module/system/Missions.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"

namespace thornvale {

namespace {

/// The contact test comes first in a frame, for it refreshes the position that the other handlers read.
constexpr int CONTACT_PRIORITY = 1;

} // namespace

// What a kill pays, keyed by formatedName(), the lower-cased toString(). A name not listed here,
// such as a boss's, pays nothing.
const std::map<std::string, int> Enemy::VALUES = {
    {"bandit", 5},      {"marauder", 5}, {"guard", 5},      {"soldier", 5},   {"archer", 7},
    {"captain", 10},    {"mage", 10},    {"brute", 10},     {"assassin", 15}, {"soldierelite", 20},
    {"guardelite", 25}, {"cultist", 30}, {"berserker", 30},
};

// Subclasses call this first, then replace the scale, hit box and distances that it sets.
void Enemy::init(const Spawn& spawn)
{
    Character::init();
    setScale(SCALE);
    spawn.container.addChild(*this);
    _hitBox = make<HitBox>();
    _hitBox->setBox(*this, 0, -46, 5, 6.8);
    _runDistance = spawn.runOn;
    // One clip width beyond the right edge, as measured here; a scale set later by a subclass does
    // not move this point.
    _sightPointX = Maths::floor(Stage::WIDTH + width());
    _special = spawn.special;
    setPosition(spawn.x, spawn.y);
    _relativeGround = y();

    _hero().listen(CharacterEvent::DEAD, {this, &Enemy::_win});
    onFrame(&Enemy::_manageCollision, CONTACT_PRIORITY);
    onFrame(&Enemy::_manageInSight);
    onFrame(&Enemy::_manageReaction);
}

std::string Enemy::formatedName() const
{
    return Service::lowerCase(toString());
}

Prowler& Enemy::_hero()
{
    return Main::game().prowler();
}

// True for RUIN, true for VILL on a draw above 0.5, and false for any other biom.
bool Enemy::_drawOutlaw()
{
    const std::string_view biom = SequenceManager::biom();
    return biom == SequenceManager::RUIN || (biom == SequenceManager::VILL && Maths::rand(1) > 0.5);
}

void Enemy::_defineMoves(const std::string& family, std::initializer_list<std::string> labels)
{
    // "Soldier" with "attackEnd" gives "SoldierAttackEnd". A label must not be empty, for front()
    // needs a first letter.
    for (const std::string& label : labels)
        MOVES[label] = family + static_cast<char>(std::toupper(label.front())) + label.substr(1);
}

void Enemy::_defineDeath(const std::string& symbol)
{
    for (const char* label : {"die1", "die2", "dieSlide"})
        MOVES[label] = symbol;
}

void Enemy::_replay(std::string_view move)
{
    _play(move, false, {}, true, false, false);
}

void Enemy::_manageCollision()
{
    const Point position = scenePosition(*this);
    _x = position.x;
    _y = position.y;
    // Cleared on every frame, so that one projectile from another enemy does not cost the hero the
    // credit for a later kill.
    _killedByEnemies = false;
    if (!_recovering()) {
        _meetHero();
        _meetProjectiles();
    }
    // Tested after the hits, so an enemy killed in this frame is not also counted as missed.
    if (!dead() && _x < Physics::X_DEATH && _canEscape()) {
        StatsManager::game().increase("enemySeen");
        Challenge::setMiss(Challenge::miss() + 1);
        _destroy();
    }
}

void Enemy::_meetHero()
{
    Prowler& hero = _hero();
    if (!hero.canHit() || !_hitBox->overlaps(hero.hitBox()))
        return;
    if (!_canBeHitClose()) {
        if (_hasMove("dodge"))
            _play("dodge", true, callback(&Enemy::_wait));
        return;
    }

    _getHit();
    // An override of _getHit may leave him alive, as Boss's does while lives remain.
    if (dead())
        StatsManager::game().increase("killedClose");
    // With the enemy at 400, a hero at 421 strikes backwards, and one at 420 still strikes
    // forwards.
    if (hero.x() > _x + 20) {
        Missions::dispatch(AwardEvent::ENEMY_KILLED_BACK);
        hero.send(CharacterEvent::ATTACK_BACK);
    } else {
        hero.send(CharacterEvent::ATTACK);
    }
}

void Enemy::_meetProjectiles()
{
    const Container& layer = Main::game().projectiles();
    // Stops at the projectile that kills him, so the kill counts once and the others fly on.
    for (int index = 0; index < layer.numChildren() && !dead(); ++index) {
        auto* projectile = layer.childAt(index).as<Projectile>();
        if (projectile && projectile->canHitEnemy() && !projectile->hasCollide() &&
            projectile->thrower() != this && projectile->hitBox() && projectile->hitBox()->overlaps(*_hitBox))
            _meetProjectile(*projectile);
    }
}

void Enemy::_meetProjectile(Projectile& projectile)
{
    Prowler& hero = _hero();
    const bool fromHero = projectile.thrower() == &hero;
    // Must be set before _getHit, because _die reads it to decide whether the hero gets the
    // credit.
    if (!fromHero)
        _killedByEnemies = true;
    if (!_canBeHitRange()) {
        projectile.send(CharacterEvent::PROJECTILE_COLLIDE);
        Sounds::parried().read(0.25);
        return;
    }

    if (fromHero)
        Sounds::readProjectileHit();
    else
        Sounds::hitDagger().read(1);
    // The roll is made only for the hero's own projectiles. One that pierces is not told of the
    // collision, so it can go on to hit the next enemy.
    if (!fromHero || !hero.tryPierce())
        projectile.send(CharacterEvent::PROJECTILE_COLLIDE);
    _getHit();
    if (!dead() || _killedByEnemies)
        return;
    StatsManager::game().increase("killedRange");
    Missions::dispatch(AwardEvent::ENEMY_KILLED_PROJ);
    if (hero.hasThrowInAir())
        Missions::dispatch(AwardEvent::ENEMY_KILLED_PROJ_AIR);
}

void Enemy::_manageInSight()
{
    if (_x >= _sightPointX)
        return;
    _inSight = true;
    _getInSight();
    offFrame(&Enemy::_manageInSight);
}

void Enemy::_getInSight()
{
    onFrame(&Enemy::_manageRun);
}

void Enemy::_manageRun()
{
    // Moves in whole steps, so he may pass _runDistance by less than one SPEED. A distance of zero
    // puts him in position on the first call.
    if (_distanceRan < _runDistance) {
        _distanceRan += SPEED;
        moveBy(-SPEED, 0);
        return;
    }
    _getInPosition();
    offFrame(&Enemy::_manageRun);
}

void Enemy::_manageReaction()
{
    // The trigger distance grows with the scrolling speed, since a faster approach leaves less
    // time: a base of 200 and a coefficient of 15 give 350 at speed 10.
    if (!_heroWithin(Maths::floor(_baseX + ScrollingManager::speed() * _coefX), _distActionY))
        return;
    Log::trace(toString() + " react");
    _react();
    // Drops this handler so that he reacts once, until _endAttack adds it again for a _multiReact
    // enemy.
    _takePosition();
}

void Enemy::_reactWhenInSight()
{
    // Ignores the distance to the hero: it is enough that the enemy is left of 775 and the hero
    // has not yet reached him.
    if (_x >= 775 || _hero().x() >= _x)
        return;
    _react();
    _takePosition();
}

// Also cuts short a run still under way, so an enemy who reacts early stops where he is.
void Enemy::_takePosition()
{
    offFrame(&Enemy::_manageInSight);
    offFrame(&Enemy::_manageRun);
    offFrame(&Enemy::_manageReaction);
}

bool Enemy::_heroWithin(double distanceX, double distanceY) const
{
    // The distances are absolute, so the last test is what rules out a hero who is level with him
    // or already past.
    return _getDistProwlerX() <= distanceX && _getDistProwlerY() <= distanceY && _hero().x() < _x;
}

double Enemy::_getDistProwlerX() const
{
    return Maths::abs(_hero().x() - _x);
}

double Enemy::_getDistProwlerY() const
{
    return Maths::abs(_hero().y() - _y);
}

void Enemy::_attack()
{
    _strike("attack");
}

void Enemy::_strike(std::string_view move)
{
    _play(move, true, callback(&Enemy::_endAttack));
    _watchAttack();
}

void Enemy::_watchAttack()
{
    onFrame(&Enemy::_manageAttack);
}

void Enemy::_stopWatchingAttack()
{
    offFrame(&Enemy::_manageAttack);
}

void Enemy::_manageAttack()
{
    // An empty label ends the watch, so a clip with a later "sound" label must carry some label
    // from the first frame watched.
    if (currentMove().currentLabel().empty())
        _stopWatchingAttack();
    else if (_labelBegins("sound"))
        _readAttackSound();
}

void Enemy::_readAttackSound() const
{
    Sounds::read(Sounds::ENEMY_ATTACKS, toString());
}

void Enemy::_endAttack()
{
    _play("attackEnd");
    // The move's end may come after either of them has died, and then he must not be armed again.
    if (_multiReact && !dead() && !_hero().dead())
        onFrame(&Enemy::_manageReaction);
}

Projectile& Enemy::_launch(std::string_view graphic, double power, Point from, double angle, bool scrolling,
                           bool matchAngle)
{
    return *make<Projectile>(graphic, Main::game().projectiles(), *this, power, from.x, from.y, angle,
                             scrolling, matchAngle);
}

void Enemy::_wait()
{
    if (_hasMove("wait"))
        _play("wait");
}

void Enemy::_getHit()
{
    _die();
}

void Enemy::_die()
{
    Character::_die();
    send(CharacterEvent::DEAD);
    if (Challenge::running()) {
        HudManager::shakeIcon();
        Challenge::setGot(Challenge::got() + 1);
    }
    VennickAPI::submit("TotalKills", 1);
    StatsManager::general().increase("totalKilled");
    // Kills by other enemies or in the tutorial still count in the totals above, but earn no
    // further statistics or missions.
    if (!_killedByEnemies && !SequenceManager::inTuto())
        _creditKill();
    // Paid whoever dealt the blow, but not during a challenge.
    if (const auto value = VALUES.find(formatedName()); value != VALUES.end() && !Challenge::running())
        GlimonsManager::increaseByKill(value->second);

    Sounds::axeHit().stop();
    Sounds::stopEnemyAttackSound(toString());
    // The Engineer has a scream of his own.
    if (toString() != "Engineer")
        Sounds::ENEMY_HITS.random().read(0.2);
    _chooseDeath();
    _removeListeners();
}

void Enemy::_creditKill()
{
    const std::string entry = formatedName();
    StatsManager::game().increase("enemyKilled");
    StatsManager::game().increase("enemySeen");
    StatsManager::game().increase(entry + "Killed");
    StatsManager::general().increase(entry + "Killed");
    ButtonWiki::discover("enemies", entry);

    Missions::dispatch(AwardEvent::ENEMY_KILLED);
    Missions::dispatch("award" + toString() + "Killed");
    if (_special)
        Missions::dispatch("awardSpe" + toString() + "Killed");
    // He was still off the screen, more than 10 beyond its right edge.
    if (_x > Stage::WIDTH + 10)
        Missions::dispatch(AwardEvent::ENEMY_KILLED_FAR);
}

void Enemy::_chooseDeath()
{
    // Goes by the hero's move at this moment, whatever dealt the blow.
    const bool tackled = _hero().moveIs("slide");
    if (tackled)
        Missions::dispatch(AwardEvent::ENEMY_KILLED_TACKLE);
    _play(tackled ? "dieSlide" : "die2", true, {}, false, true);
}

void Enemy::_win()
{
    // Given an end, the waiting clip would stop there, for a move does not restart itself.
    const bool waiting = _hasMove("wait") && moveIsKind(MOVES.at("wait"));
    if (waiting || moveIs("run"))
        _wait();
    else if (animationMax())
        animationMax()->setFunction(callback(&Enemy::_wait));
    _multiReact = false;
    // From here on he can neither be hit nor escape, and _x and _y are no longer refreshed.
    offFrame(&Enemy::_manageCollision);
}

void Enemy::_removeListeners()
{
    Character::_removeListeners();
    // Otherwise the hero's later death would still call _win on a dead enemy.
    _hero().unlisten(CharacterEvent::DEAD, {this, &Enemy::_win});
    offFrame(&Enemy::_manageCollision);
    _stopWatchingAttack();
    _takePosition();
}

} // namespace thornvale
