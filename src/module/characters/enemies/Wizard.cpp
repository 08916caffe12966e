/*
 * Runs a boss through a cycle of teleports and spells chained by clip callbacks. _delayTeleport
 * paces the flying attacks; its fourth loop leads over the thunder to the beam, and then he is
 * weak until _delayWeak sends him back to the start. A hit stops both timers and picks the answer:
 * meteors in the first phase, random balls or weakness in the last. Each spell plays a clip and
 * has it watched, and _manageAttack casts when a label comes up. The shield is shown or hidden
 * along with these states.
 */
#include "module/characters/enemies/Wizard.h"

#include "kit/effects/Effects.h"
#include "kit/sounds/SoundMax.h"
#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"
#include "kit/utils/Service.h"
#include "kit/utils/TweenPause.h"
#include "module/Main.h"
#include "module/characters/Projectile.h"
#include "module/characters/Prowler.h"
#include "module/game/Game.h"
#include "module/game/ScrollingManager.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"
#include "platform/library/Library.h"

namespace thornvale {

namespace {

constexpr double REPULSE_DISTANCE = 115;

} // namespace

void Wizard::init(const Spawn& spawn)
{
    Boss::init(spawn, LIFE_BASE);
    _startScenery();
    _animations->setScale(2);
    _magicShield = create("MagicShield");
    addChild(_magicShield).setY(-65);
    _magicShield->setAlpha(SHIELD_ALPHA);

    _wear("wizard", {"hanR", "hanL", "capF", "capB", "body", "head"});
    SKIN["weap"] = "staff";
    // He shares the mage's clips and differs by the skin set above.
    _defineMoves("Mage", {"run", "teleportOut", "teleportIn", "attackLarge", "attackThunder", "attackBeam",
                          "attackSpecial", "attackMulti", "getHit", "getWeak", "waitWeak", "weakToWait"});
    MOVES["wait"] = "MageFly";
    _defineDeath("WizardDie");

    _delayTeleport = make<Delay>(70, 1, 0, 5, callback(&Wizard::_teleportAnywhere));
    _delayWeak = make<Delay>(60, 1, 0, 1, callback(&Wizard::_stopWeak));
    _reinit();
    // Only the first teleport is held back like this, by 50 on top of the usual 70. It has to
    // follow _reinit, which starts the timer.
    _delayTeleport->setCounter(-50);
    ScrollingManager::blockSpeedAt(7.5);
}

bool Wizard::_canBeHitClose() const
{
    // Melee reaches him only in these two moves; _manage and _repulse use the same test to tell
    // whether he is weak.
    return moveIs("waitWeak") || moveIs("getWeak");
}

void Wizard::_manage()
{
    const Prowler& hero = _hero();
    // When weak he is carried along by the scrolling towards the hero; otherwise he hovers in
    // place and turns to face him.
    if (_canBeHitClose())
        moveBy(-ScrollingManager::speed(), 0);
    else
        setScaleX(x() < hero.x() ? -SCALE : SCALE);

    // Stops the knock from a hit at his usual place, so that it cannot push him off to the right.
    if (x() > X_DEFAULT && _impactX > 0) {
        setX(X_DEFAULT);
        _impactX = 0;
    }
    // The hero's impactX must be 0, or he would be thrown again in each frame of the same flight.
    // An offset of 90 by 70 pixels is a distance of 114 and still sets it off.
    if (Maths::distance({x(), y()}, {hero.x(), hero.y()}) < REPULSE_DISTANCE && hero.impactX() == 0)
        _repulse();
}

void Wizard::_repulse()
{
    if (_canBeHitClose() || moveIs("getHit") || moveIs("teleportOut"))
        return;
    // A pulse: the shield starts larger and opaque, then settles at its usual look.
    _fadeShield(1.3, 1, 1, SHIELD_ALPHA, 30, Ease::quintIn);
    _hero().bounce(nullptr, 17, 10);
    _hero().startMove(_hero().x() < x() ? -45 : 45, 0);
    Sounds::swordEchoe().read(1, 175);
    Sounds::parried().read(0.3);
}

void Wizard::_addShield()
{
    _fadeShield(0.1, 0.1, 1, SHIELD_ALPHA, 20, Ease::quintOut);
}

void Wizard::_removeShield()
{
    _fadeShield(1, SHIELD_ALPHA, 0.1, 0, 20, Ease::quintOut);
}

void Wizard::_fadeShield(double fromScale, double fromAlpha, double toScale, double toAlpha, int duration,
                         Ease ease)
{
    make<TweenPause>(tween(*_magicShield, frames(duration))
                         .fromTo(Prop::scale, fromScale, toScale)
                         .fromTo(Prop::alpha, fromAlpha, toAlpha)
                         .ease(ease));
}

/// Begins a cycle: three fans of fireballs, the thunder, the beam, and then he is weak.
void Wizard::_reinit()
{
    _play("wait");
    _delayTeleport->start();
}

void Wizard::_reinitFast()
{
    _reinit();
    // Skips the first wait of the cycle, as he has just spent his time being weak.
    _delayTeleport->force();
}

void Wizard::_teleportAnywhere()
{
    _teleport({150 + Maths::rand(500), 200 + Maths::rand(30)}, callback(&Wizard::_attackFly));
}

void Wizard::_teleport(Point target, Callback then)
{
    _removeShield();
    // The jump to the target happens between the two clips, when he has vanished. The shield is
    // drawn again there, so it grows while he appears.
    _play("teleportOut", true, guard([this, target, then = std::move(then)] {
              Sounds::teleport().read(0.25);
              _addShield();
              setPosition(target.x, target.y);
              _play("teleportIn", true, then);
          }));
}

void Wizard::_attackFly()
{
    // Of five loops, 1 to 3 cast fans and the 4th turns to the thunder; stopping the timer keeps
    // the 5th from teleporting him out of it. The count is read after both teleport clips, so
    // these must be over before the next loop.
    if (_delayTeleport->loopCnt() == _delayTeleport->nbLoop() - 1) {
        _delayTeleport->stop();
        _play("attackThunder", true, callback(&Wizard::_prepareBeam));
        Sounds::thunderCharge().read(0.35);
    } else {
        _play("attackLarge", true, callback(&Wizard::_wait));
        Sounds::fireball().read(0.25);
    }
    _watchAttack();
}

void Wizard::_prepareBeam()
{
    // The beam needs this fixed place: its fire particles are set at fixed coordinates in
    // _manageAttack.
    _teleport({X_DEFAULT, Physics::GROUND_Y}, callback(&Wizard::_attackBeam));
}

void Wizard::_attackBeam()
{
    _play("attackBeam", true, callback(&Wizard::_startWeak));
    create("SeqWizard");
    Sounds::loadMagic().read(0.19);
    _watchAttack();
}

void Wizard::_startWeak()
{
    Sounds::burning().stop();
    // Must come before the start of _delayWeak, because it stops that timer too.
    _stopTimers();
    _delayWeak->start();
    _play("getWeak", true, guard([this] { _play("waitWeak"); }));
    _removeShield();
}

void Wizard::_stopWeak()
{
    _play("weakToWait", true, callback(&Wizard::_reinitFast));
    _addShield();
}

void Wizard::_stopTimers()
{
    _delayTeleport->stop();
    _delayWeak->stop();
}

void Wizard::_attackSpecial()
{
    // Counts down before the callback is chosen. With 2 waves due, the first leaves 1 and calls
    // this method again, the second leaves 0 and returns to the cycle.
    --_nbAtkSpecial;
    // Through "wait", so that one wave can follow another.
    _play("wait");
    _play("attackSpecial", true, callback(_nbAtkSpecial > 0 ? &Wizard::_attackSpecial : &Wizard::_reinit));
    _watchAttack();
}

void Wizard::_attackMulti()
{
    _ballsY = Service::randomizeArray(BALLS_Y);
    _indexBall = 0;
    _nbBallsSent = 0;
    // Given no callback: the balls go on until something else, such as a hit, changes his move.
    _play("attackMulti");
    _watchAttack();
}

void Wizard::_manageAttack()
{
    if (_labelBegins("cast")) {
        _cast();
    } else if (currentMove().currentLabel() == "other") {
        if (moveIs("attackBeam"))
            Effects::particle("FireParticle", 1, Main::game().effects(), 660, 520, 10, 20, 2.5, false, false,
                              0, -1, -1, 0);
        else if (moveIs("attackThunder"))
            Sounds::thunderStrike().read(0.4);
    }
}

void Wizard::_cast()
{
    if (moveIs("attackBeam")) {
        // Loops until _startWeak or _wait stops it, so a new way out of the beam has to stop it as
        // well.
        Sounds::burning().read(0.12, 0, SoundMax::FOREVER);
        Sounds::atkMagic2().read(1);
        // The beam stays watched for its "other" label, which gives off the fire, and attackMulti
        // below for its further casts. The remaining spells cast once and stop the watch.
        return;
    }
    if (moveIs("attackMulti")) {
        _castRandomBall();
        return;
    }

    if (moveIs("attackThunder"))
        _castDoubleBolt();
    else if (moveIs("attackLarge"))
        _castFireballs();
    else if (moveIs("attackSpecial"))
        _castMeteor();
    _stopWatchingAttack();
}

void Wizard::_castFireballs()
{
    // The fan widens as he loses life: 3 balls at life 4, 4 balls at life 3. An odd number is
    // centred on the hero; with 4 the steps are -1, 0, 1 and 2, so one side gets the extra ball.
    const int count = 7 - _life;
    const int onTheNearSide = (count - 1) / 2;
    const double aim = Maths::angleBetween({x(), y()}, {_hero().x(), _hero().y()});
    for (int i = 0; i < count; ++i)
        _launch("FireballMedium", PROJ_SPEED, {x(), y()}, aim + PROJ_ANGLE * (i - onTheNearSide))
            .forceMove(2);
}

void Wizard::_castDoubleBolt()
{
    Effects::particle("SparkParticle", 25, Main::game().effects(), x(), 555, 10, 42, 2.5, false, false, 0.5,
                      Physics::GROUND_Y, 0, -1);
    for (const int direction : {1, -1}) {
        Projectile& bolt = _launch("ThunderBolt", 15, {x(), 535}, direction > 0 ? 0 : 180, false, false);
        // The sign mirrors the left bolt, which is launched without being turned to its angle.
        make<TweenPause>(tween(bolt, frames(6)).fromTo(Prop::scaleX, 0.1 * direction, direction));
    }
}

void Wizard::_castMeteor()
{
    Sounds::fireballEchoe().read(0.4);
    Sounds::bombFall().read(0.45);
    // Angles run from -91 to -108.6, less the waves still to come, so each wave lands a little
    // differently.
    for (int i = 0; i < 5; ++i)
        _launch("FireballBig", 40, {X_DEFAULT, Physics::GROUND_Y}, -91 - 4.4 * i - _nbAtkSpecial)
            .setGravityEnabled(true);
}

void Wizard::_castRandomBall()
{
    // Starts a new shuffle when the heights run out, which also keeps the index within the array.
    if (++_indexBall == _ballsY.size()) {
        _ballsY = Service::randomizeArray(BALLS_Y);
        _indexBall = 0;
    }
    // After five fireballs the sixth throw is the staff. It counts as the first of the next group,
    // so from then on every fifth throw is one.
    const bool staff = _nbBallsSent > 4;
    if (staff) {
        _nbBallsSent = 0;
        Sounds::teleport().read(0.65);
    } else {
        Sounds::fireball().read(0.14, 160);
    }
    Projectile& ball = _launch(staff ? "PearlStaff" : "FireballBig", 25 - 1.5 * _life,
                               {x(), _ballsY[_indexBall]}, -180, false, false);
    // The ball is launched at full size, so the tween starts from a tenth and grows back to it.
    tween(ball, frames(6)).from(Prop::scale, 0.1);
    ++_nbBallsSent;
}

void Wizard::_getHit()
{
    if (dead())
        return;
    // The blow that would end the first phase refills his life first, so Boss::_getHit takes its
    // toll from the new amount. It happens once, and not while he is recovering.
    if (!_recovering() && _life <= 1 && !_lastPhase) {
        _lastPhase = true;
        _lifeMax = LIFE_PART2;
        _life = LIFE_PART2;
    }
    Boss::_getHit();
    _stopTimers();
    if (dead()) {
        _removeShield();
        return;
    }

    startMove(32, -20);
    // One wave of meteors for each life lost in this phase, read after Boss::_getHit has counted
    // the blow.
    _nbAtkSpecial = _lifeMax - _life;
    // In the last phase he throws balls while more than one life is left; at the last one he goes
    // straight to being weak.
    const auto answer = !_lastPhase ? &Wizard::_attackSpecial
                        : _life > 1 ? &Wizard::_attackMulti
                                    : &Wizard::_startWeak;
    _play("getHit", true, callback(answer));
}

void Wizard::_wait()
{
    Boss::_wait();
    // Waiting can follow an interrupted beam, whose sound would otherwise loop on.
    Sounds::burning().stop();
}

void Wizard::_removeListeners()
{
    Boss::_removeListeners();
    _stopTimers();
    // Sets the usual look outright, whatever stage a fade had reached.
    _magicShield->setAlpha(SHIELD_ALPHA);
    _magicShield->setScale(1);
}

} // namespace thornvale
