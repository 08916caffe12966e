/*
 * Sets the hero up for a run, turns key events into moves and takes everything down again.
 * _setListening() ties him to character events for as long as he is active, while _setControlled()
 * covers only what the player steers, so lock() can take that away alone. Key presses go through
 * _manageActions(), which hands them to a jump, a slide, a downward move or a throw, and the state
 * flags decide what comes of it.
 */
#include "module/characters/Prowler.h"

#include "kit/sounds/SoundMax.h"
#include "kit/system/Global.h"
#include "kit/utils/Delay.h"
#include "module/characters/Hand.h"
#include "module/events/AwardEvent.h"
#include "module/events/CharacterEvent.h"
#include "module/system/Keys.h"
#include "module/system/Missions.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"
#include "module/system/Upgrades.h"
#include "platform/library/Library.h"

namespace thornvale {

void Prowler::init()
{
    Character::init();
    setPosition(150, 475);
    setScale(0.8);
    // Has to follow Character::init(), which took the y from before the hero was placed.
    _relativeGround = Physics::GROUND_Y;
    _parachuteCost = GLIDE_COST_BASE - Upgrades::parachuteCostReduc();
    _jumpDelay = make<Delay>(5, 1, 0, 1);
    _delayGlide = make<Delay>(30, 1, 0, 0, callback(&Prowler::_awardGlideTime));
    _delayRoof = make<Delay>(30, 1, 0, 0, callback(&Prowler::_awardTimeOnRoof));

    _staminaBar = create("StaminaBar");
    _staminaBar->setPosition(-40, -40);
    _magnetEffect = create("EffectAttract");
    _magnetEffect->setY(-40);
    Hand::setHasFlower(false);

    // The skin is filled before the first move is played, because a CharacterPart asks for its
    // label when it is added and does not ask again.
    _wear(costume(), {"head", "bodA", "bodU", "cap1", "cap2", "hanL", "hanR", "fooL", "fooR"});
    SKIN["weap"] = weapon();
    SKIN["proj"] = projectile();
    SKIN["para"] = parachute();
    _hitBox = make<HitBox>();
    // The offset is half the scaled height, upwards: a height of 40 at a scale of 2 would give
    // -40.
    _hitBox->setBox(*this, 5, -HIT_BOX_SCALEY * _hitBox->height() / 2, 2.1, HIT_BOX_SCALEY);

    _defineMoves();
    _play("jump");
    _defineAttacks();

    unlock();
    _setListening(true);
    onFrame(&Prowler::_manageGravity);
    onFrame(&Prowler::_manageOutOfScreen);
    onFrame(&Prowler::_manageStamina);
}

void Prowler::_setListening(bool listening)
{
    // One list serves both ways, so an event added to it is also removed at the end. The priority
    // matters only when listening.
    const auto set = [listening](Object& sender, EventName type, Handler handler, int priority = 0) {
        if (listening)
            sender.listen(type, handler, priority);
        else
            sender.unlisten(type, handler);
    };
    set(Global::stage(), CharacterEvent::BONUS_START, {this, &Prowler::_showBonuses});
    set(Global::stage(), CharacterEvent::BONUS_STOP, {this, &Prowler::_showBonuses});
    set(Global::stage(), Event::KEY_UP, {this, &Prowler::_releaseKey});
    set(*this, CharacterEvent::ATTACK, {this, &Prowler::attack});
    set(*this, CharacterEvent::ATTACK_BACK, {this, &Prowler::_attackBack});
    set(*this, CharacterEvent::DEAD, {this, &Prowler::_die});
    set(*this, CharacterEvent::DIVE, {this, &Prowler::_dive});
    set(*this, CharacterEvent::HIT, {this, &Prowler::_getHit});
    set(*this, CharacterEvent::ON_ROPE, {this, &Prowler::_hang});
    set(*this, CharacterEvent::RUN_WALL, {this, &Prowler::_runWall}, 2);
    set(*this, CharacterEvent::STEP, {this, &Prowler::_land});
    set(*this, CharacterEvent::STOPPED, {this, &Prowler::_meetWall});
    set(*this, CharacterEvent::STUMBLE, {this, &Prowler::_stumble});
    set(*this, CharacterEvent::SWING, {this, &Prowler::_swing});
    set(*this, CharacterEvent::UP_BLOCKED, {this, &Prowler::_meetRoof});
    set(*this, CharacterEvent::WIN, {this, &Prowler::_win});
}

void Prowler::lock()
{
    _locked = true;
    _setControlled(false);
}

void Prowler::unlock()
{
    // Cleared before the call, since _setControlled(true) takes the controls off while _locked is
    // set.
    _locked = false;
    _setControlled(true);
}

void Prowler::_setControlled(bool controlled)
{
    // A request for control is granted only to a hero who is neither locked nor dead. Otherwise
    // the other branch runs, even for true.
    if (controlled && !_locked && !dead()) {
        onFrame(&Prowler::_manageMove);
        Global::stage().listen(Event::KEY_DOWN, {this, &Prowler::_manageActions});
    } else {
        offFrame(&Prowler::_manageMove);
        Global::stage().unlisten(Event::KEY_DOWN, {this, &Prowler::_manageActions});
    }
}

void Prowler::_manageActions(const Event& event)
{
    // While the frames are held by a pause, presses are dropped. Releases are still handled, so
    // the hold flags do not stick.
    if (framesHeld())
        return;

    // The flag makes a held key count as one jump. This test stands apart from the chain below, so
    // a key also bound to another action would do both.
    if (event.keyCode == Keys::up() && !_upHold) {
        _upHold = true;
        _pressJump();
    }
    if (event.keyCode == Keys::slide()) {
        _slide();
    } else if (event.keyCode == Keys::down()) {
        _pressDown();
    } else if (event.keyCode == Keys::proj() && !_projHold) {
        _projHold = true;
        _throw();
    }
}

void Prowler::_releaseKey(const Event& event)
{
    // KEY_UP belongs to _setListening(), not to the controls, so a key let go while the hero is
    // locked still clears its flag.
    if (event.keyCode == Keys::up())
        _upHold = false;
    if (event.keyCode == Keys::proj())
        _projHold = false;
}

void Prowler::_pressJump()
{
    // While _jumpDelay runs, a first jump is allowed even off the ground and the rope. A press
    // that fails this test may still become a double jump.
    if ((_onGround || _onRope || _jumpDelay->enabled()) && !_onWall) {
        _jump(JUMP_STRENGTH);
        Sounds::JUMPS.random().read(0.12);
        Missions::dispatch(AwardEvent::JUMPED);
        return;
    }

    const bool flipping = moveIs("jumpBackFlip");
    // A double jump has to wait for the swing to end: in the back flip, frame 3 still refuses it
    // and frame 4 allows it.
    const bool justSwung = moveIs("swing") || (flipping && currentMove().currentFrame() < 4);
    if (justSwung || !_knows(DOUBLE_JUMP) || _hasDoubleJumped)
        return;
    if (_onWall)
        _stopRunWall();
    // The wall run or the flip is ended before the new jump starts, so that two moves do not steer
    // the hero at once.
    if (flipping)
        _endSwing();
    _doubleJump(0.9 * JUMP_STRENGTH);
    Sounds::JUMPS.random().read(0.12);
}

void Prowler::_pressDown()
{
    if (gliding() || _onWall)
        return;

    // Negative is upwards. After a bounce, a speed of -20 still refuses the stomp, and at -10 it
    // is allowed.
    const bool justBounced = _hasBounced && _speedY <= -18;
    if (_onGround) {
        _goDown();
    } else if (_onRope) {
        _hasLeftRope = true;
        _stopHang();
    } else if (!justBounced && _knows(STOMP) && !moveIs("stomp")) {
        _play("stomp", true);
        Sounds::dash().read(0.25);
    }
}

void Prowler::stopSoundsLoop()
{
    Sounds::ropeHang().stop();
    Sounds::paraLoop().stop();
}

void Prowler::_removeListeners()
{
    // The base class ends the blinking and its delay; the rest undoes what the hero added himself.
    Character::_removeListeners();
    stopSoundsLoop();
    Keys::disable();
    _hideStaminaBar();
    _jumpDelay->stop();
    _delayGlide->stop();
    _delayRoof->stop();
    _setListening(false);
    _setControlled(false);
    // Besides the three handlers from init(), the list names those of passing states such as
    // hanging or sliding, since the hero can be stopped in the middle of one. _manageMove() is
    // missing because _setControlled(false) has just taken it off.
    for (const auto handler : {&Prowler::_manageGravity, &Prowler::_manageHang, &Prowler::_manageOutOfScreen,
                               &Prowler::_manageOnGround, &Prowler::_manageThrow, &Prowler::_manageRunWall,
                               &Prowler::_manageSlide, &Prowler::_manageStamina, &Prowler::_manageStumble,
                               &Prowler::_manageSwing, &Prowler::_manageLeaveHay})
        offFrame(handler);
}

} // namespace thornvale
