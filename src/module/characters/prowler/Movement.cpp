/*
 * Moves the hero along the screen, through the air and back to the ground. Two frame handlers take
 * turns: _manageGravity while he is airborne and _manageOnGround while he stands, with _jump,
 * _startGravity and _stopGravity switching between them. The vertical speed and the jump flags are
 * shared with the glide, rope and wall moves, so each change of state must leave them consistent.
 * Positive vertical speed points down.
 */
#include "module/characters/Prowler.h"

#include "kit/effects/DustGenerator.h"
#include "kit/effects/Effects.h"
#include "kit/sounds/SoundMax.h"
#include "kit/system/Global.h"
#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"
#include "module/Main.h"
#include "module/events/AwardEvent.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Game.h"
#include "module/game/ScrollingManager.h"
#include "module/interactiveBoxes/Block.h"
#include "module/system/Keys.h"
#include "module/system/Missions.h"
#include "module/system/Physics.h"
#include "module/system/ShopItems.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "module/system/Upgrades.h"

#include <algorithm>

namespace thornvale {

namespace {

/// His own steps keep him between these.
constexpr double X_MIN = 30;
constexpr double X_MAX = 730;
/// A knockback may take him a little further.
constexpr double X_MAX_IMPACT = 760;
// Scrolling at this speed or above gives the fast run, below it the slow one.
constexpr double FAST_RUN_SPEED = 10;
constexpr double SLIDE_BOOST = 4;

// The power is the upward push a prop gives by itself; the falling speed divided by the
// coefficient is added to it, so a larger coefficient returns less of the fall.
struct Bounce {
    std::string_view prop;
    double power;
    double coefficient;
    SoundMax& (*sound)();
};

constexpr Bounce BOUNCE[] = {
    {"Stall", 20, 1.9, &Sounds::bounceStall},
    {"StallEmpty", 20, 1.9, &Sounds::bounceStall},
    {"Sign", 24, 4.5, &Sounds::bounceSign},
    {"Champi", 20, 1.9, &Sounds::bounceStall},
};

/// A prop that has no row of its own bounces like a stall.
const Bounce& bounceOf(const Node& prop)
{
    // The fallback goes by position, so the Stall row must stay first.
    const auto* row = std::ranges::find(BOUNCE, prop.className(), &Bounce::prop);
    return row == std::end(BOUNCE) ? BOUNCE[0] : *row;
}

} // namespace

void Prowler::_manageMove()
{
    const double agility = Upgrades::agility();
    // Agility counts twice, as a sum and through the divisor: at 0.3 the divisor is 2.0, so
    // scrolling at 10 adds 5 and agility adds 0.3 to the base. Agility must stay below 6.3, where
    // the divisor reaches zero.
    _speedX = BASE_SPEED_X + agility + ScrollingManager::speed() / (2.1 - agility / 3);
    if (!_onRope && !moveIs("runWall"))
        _manageSteps();
    _manageGlide();
    // This comes on top of the pull of _manageGravity, which goes on during a stomp.
    if (moveIs("stomp"))
        _speedY = Maths::increase(_speedY, Physics::Y_SPEED_MAX, 3 * Physics::GRAVITY);

    if (_labelBegins("foot"))
        Sounds::FOOTS.random().read(0.04 + Maths::rand(0.04));
    // Only the drop to the slow run is made here; the fast one is chosen in _backToRun.
    if (moveIs("runFast") && ScrollingManager::speed() < FAST_RUN_SPEED)
        _play("runSlow");
    if (y() < -20)
        Missions::dispatch(AwardEvent::BEYOND_TOP_SCREEN);
}

void Prowler::_manageSteps()
{
    if (Keys::rightHold() && x() < X_MAX) {
        moveBy(_speedX, 0);
    } else if (Keys::leftHold() && x() > X_MIN) {
        if (moveTypeIs("run") || moveIs("stop"))
            _play("walk");
        // The scrolling speed is included so that he really falls back against the moving scene:
        // at 10 with no agility the step is 12.25.
        moveBy(-(ScrollingManager::speed() + 2.25 + 1.5 * Upgrades::agility()), 0);
    }
    // The walk ends 10 short of the left limit, at 40, as well as when left is released or right
    // is held.
    if (moveIs("walk") && (!Keys::leftHold() || Keys::rightHold() || x() < X_MIN + 10))
        _backToRun();
}

// Moves by the speed left from the previous call and only then changes it. A glide and the slow
// part of a dive have far lower speed limits than a free fall.
void Prowler::_manageGravity()
{
    _onGround = false;
    moveBy(0, _speedY);
    if (gliding()) {
        StatsManager::general().increaseBy("timeGlide", 1.0 / 30);
        // A rise is braked three times as fast as a fall builds up, so an opened parachute soon
        // turns to sinking.
        _speedY = Maths::increase(_speedY, Physics::Y_SPEED_MAX / 16, _speedY > 0 ? 0.2 : 0.6);
        _stamina -= _parachuteCost;
    } else if (moveTypeIs("dive") && currentMove().currentLabel() != "endSlowMotion") {
        _speedY = Maths::increase(_speedY, Physics::Y_SPEED_MAX / 5.5, Physics::GRAVITY / 22);
    } else {
        _speedY = Maths::increase(_speedY, Physics::Y_SPEED_MAX, Physics::GRAVITY);
    }
    if (_speedY >= 1)
        send(CharacterEvent::FALL);
}

void Prowler::_manageOnGround()
{
    const Block* floor = Block::lastFloor();
    if (floor && floor->onStage() && _hitBox->overlaps(*floor))
        return;
    _startGravity();
    // Starts once he leaves a floor and keeps counting from roof to roof; _stopGravity stops it on
    // the main floor.
    if (!_delayRoof->enabled())
        _delayRoof->start();
}

void Prowler::_awardTimeOnRoof()
{
    Missions::dispatch(AwardEvent::TIME_ON_ROOF_ + std::to_string(_delayRoof->loopCnt()));
}

void Prowler::_manageOutOfScreen()
{
    const bool fell = y() > Physics::Y_DEATH;
    // The springs save him once, and only from a fall; being left behind at the left edge still
    // loses the run.
    if (fell && ShopItems::hasSprings() && !_hasUsedSprings) {
        setY(550);
        Sounds::boing().read(0.4);
        _jump(-50);
        _hasUsedSprings = true;
        _hasPressParachute = false;
    } else if (fell || x() < Physics::X_DEATH) {
        _loseRun();
        Sounds::hitScreen().read(0.7);
        Sounds::hitVoice().read(0.4);
    }
}

void Prowler::_manageImpactX()
{
    Character::_manageImpactX();
    // The sign matters: only a push further outwards is cancelled, so one that brings him back
    // inside still works.
    if ((_impactX < 0 && x() < X_MIN) || (_impactX > 0 && x() > X_MAX_IMPACT))
        _impactX = 0;
}

// The state changes even if FORBID refuses the jump move, so he rises while an attack plays on.
// Clearing _hasDoubleJumped gives each jump or bounce a fresh double jump.
void Prowler::_jump(double strength)
{
    _jumpDelay->stop();
    _play("jump", true);
    _onGround = false;
    _hasJumped = true;
    _hasDoubleJumped = false;
    _speedY = Maths::limit(strength, -Physics::Y_SPEED_MAX, Physics::Y_SPEED_MAX);
    onFrame(&Prowler::_manageGravity);
}

void Prowler::_doubleJump(double strength)
{
    StatsManager::general().increase("doubleJumpPerformed");
    _play("doubleJump", true);
    _hasDoubleJumped = true;
    _hasPressParachute = false;
    _speedY = strength;
    onFrame(&Prowler::_manageGravity);
}

void Prowler::bounce(const Node* prop, double power, double coefficient)
{
    _hasBounced = true;
    _hasPressParachute = false;
    // Read before _jump replaces the move. Without a stomp the limit is 8 lower and a prop sounds
    // quieter, 0.33 instead of 0.6.
    const double reduction = moveIs("stomp") ? 0 : 8;
    if (prop) {
        const Bounce& row = bounceOf(*prop);
        power = row.power;
        coefficient = row.coefficient;
        row.sound().read(0.6 - reduction / 30);
    }
    const double most = Physics::Y_SPEED_MAX - reduction;
    // A Stall hit at a falling speed of 19 gives 20 + 19 / 1.9 = 30 upwards, before the limit.
    _jump(Maths::limit(-(power + _speedY / coefficient), -most, most));
}

void Prowler::_startGravity()
{
    _onGround = false;
    _onRope = false;
    // After a real jump the move and the gravity handler are already set, so only the ground check
    // has to go.
    if (!_hasJumped) {
        _jumpDelay->start();
        _play("fall", true);
        onFrame(&Prowler::_manageGravity);
    }
    offFrame(&Prowler::_manageOnGround);
}

void Prowler::_land()
{
    _stamina = STAMINA_MAX;
    if (_diving) {
        // The stomp and the dive are looked at before _stopGravity, which asks for the step move
        // and would hide a stomp.
        _landInHay();
    } else if (moveIs("stomp")) {
        Missions::dispatch(AwardEvent::STOMPED);
        Effects::shake(Global::main(), 12, 0, 0, 0, 8);
        Sounds::stomp().read(0.32, 50);
    }
    _stopGravity();
}

void Prowler::_stopGravity()
{
    if (Block::lastFloor() == &Main::game().floor())
        _delayRoof->stop();
    _speedY = 0.01;
    _onGround = true;
    _isTired = false;
    _hasJumped = false;
    _hasPressParachute = false;
    _hasDoubleJumped = false;
    _hasBounced = false;
    _hasGoneDown = false;
    _hasLeftRope = false;
    _play("step", true, callback(&Prowler::_backToRun));
    offFrame(&Prowler::_manageGravity);
    onFrame(&Prowler::_manageOnGround);
}

// Drops him through a floor that is not solid. He must have a last floor, as it is read without a
// null test.
void Prowler::_goDown()
{
    if (Block::lastFloor()->solidFloor)
        return;
    _startGravity();
    _hasGoneDown = true;
}

void Prowler::_slide()
{
    if (!_onGround || !_play("slide", true, callback(&Prowler::_backToCheckGround)))
        return;
    _dustGenerator = make<DustGenerator>(Main::game().effects(), *this, 7, 1, 1, -15, 5);
    _dustGenerator->start();
    Sounds::slide().read(0.35);
    // The boost is spread over the clip: with 20 frames the second value is 4 / 20 = 0.2.
    ScrollingManager::startBoost(SLIDE_BOOST, SLIDE_BOOST / currentMove().totalFrames());
    _hitBox->setScaleY(2);
    _hitBox->setY(-_hitBox->height() / 2);
    onFrame(&Prowler::_manageSlide);
    Missions::dispatch(AwardEvent::SLIDED);
}

void Prowler::_manageSlide()
{
    // Waits for the slide to stop being the current move, so the hit box and the boost are
    // restored whether it ran out or was cut short.
    if (moveIs("slide"))
        return;
    _dustGenerator->stop();
    _hitBox->reinitialize();
    Sounds::slide().stop();
    ScrollingManager::setBoostValue(0);
    offFrame(&Prowler::_manageSlide);
}

void Prowler::_meetWall()
{
    if (_onGround)
        _play("stop");
    ScrollingManager::stopBoost();
}

void Prowler::_meetRoof()
{
    // A small downward speed ends the rise at once.
    _speedY = 1;
}

void Prowler::_backToRun()
{
    if (_hasWon)
        _play("win", true);
    else
        _play(ScrollingManager::speed() >= FAST_RUN_SPEED ? "runFast" : "runSlow");
}

// The common end of most moves: in the air he takes the jump pose again, after the finishing blow
// he waits, otherwise he runs.
void Prowler::_backToCheckGround()
{
    if (!_onGround)
        _play("jump", true, {}, false);
    else if (moveIs("killBoss"))
        _play("wait");
    else
        _backToRun();
}

} // namespace thornvale
