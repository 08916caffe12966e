/*
 * Carries the hero along walls, ropes and swing grips, and through stumbles and dives into hay.
 * Each of these starts with a method that plays a move and, except for the dive, adds a frame
 * handler that watches for its end. Walls, ropes and swings switch gravity off, so every way out
 * must bring it back, through _jump, _startGravity or directly. Swings, stumbles and dives also
 * take the controls away.
 */
#include "module/characters/Prowler.h"

#include "kit/sounds/SoundMax.h"
#include "kit/utils/Maths.h"
#include "kit/utils/Service.h"
#include "module/elements/ScenePosition.h"
#include "module/elements/WallRunable.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/interactiveBoxes/Rope.h"
#include "module/system/Keys.h"
#include "module/system/Sounds.h"

#include <algorithm>
#include <cmath>

namespace thornvale {

namespace {

constexpr double WALL_CLIMB = 5.5;
constexpr double ROPE_BOOST = 0.23;

struct Dive {
    std::string_view biom;
    double strength;
    std::string_view move;
};

// A biom without a row gets no leap, though _dive still marks him as diving.
constexpr Dive DIVES[] = {
    {SequenceManager::VILL, -3.1, "dive"},
    {SequenceManager::TOWN, -4.2, "dive2"},
    {SequenceManager::RUIN, -5, "dive3"},
};

} // namespace

void Prowler::_runWall()
{
    if (!_knows(RUN_WALL))
        return;
    _hasPressParachute = false;
    _hasDoubleJumped = false;
    _play("runWall");
    _onWall = true;
    _upHold = true;
    onFrame(&Prowler::_manageRunWall);
    // The wall carries him from here; the _jump in _stopRunWall brings gravity back.
    offFrame(&Prowler::_manageGravity);
}

void Prowler::_manageRunWall()
{
    const WallRunable* wall = WallRunable::last();
    if (!wall || !_hitBox->overlaps(*wall) || !Keys::upHold()) {
        _stopRunWall();
        return;
    }
    // At the top he stops climbing but stays on the wall until the key is released or the wall is
    // left.
    if (!wall->onTop())
        moveBy(0, -WALL_CLIMB);
    // Stopped and started again at each call, so the boost holds its value of 6 instead of fading.
    ScrollingManager::stopBoost();
    ScrollingManager::startBoost(6, 1);
}

void Prowler::_stopRunWall()
{
    _onWall = false;
    _jump(-8);
    WallRunable::setLast(nullptr);
    offFrame(&Prowler::_manageRunWall);
}

// Only a fall catches the rope, so he can jump up past it, and one he has just left is not caught
// again before the flag is cleared.
bool Prowler::canHang() const
{
    return !_onRope && !_hasLeftRope && !_onGround && _speedY > 0;
}

void Prowler::_hang()
{
    _speedY = 0;
    _onRope = true;
    _onGround = false;
    // Must be cleared before _stickToRope, which does nothing after a jump. That same test lets a
    // jump made from the rope carry him off it.
    _hasJumped = false;
    _hasPressParachute = false;
    _hasDoubleJumped = false;
    _hasGoneDown = false;
    _hasLeftRope = false;
    _play("hang");
    _stickToRope();
    Sounds::ropeHang().read(0.5, 0, 3);
    offFrame(&Prowler::_manageGravity);
    onFrame(&Prowler::_manageHang);
}

void Prowler::_manageHang()
{
    const Rope* rope = Rope::lastRope();
    if (!rope || !rope->covers({Service::x(*this), Service::y(*this) - HANG_POINT_Y})) {
        _stopHang();
        return;
    }
    _stickToRope();
    // Steeper ropes are faster within limits: a rotation of 27 gives 0.23 + 1 = 1.23, a flat rope
    // 0.58, and 54 is held at 1.73.
    ScrollingManager::startBoost(ROPE_BOOST + Maths::limit(rope->rotation() / 27, 0.35, 1.5), ROPE_BOOST);
}

void Prowler::_stickToRope()
{
    const Rope* rope = Rope::lastRope();
    if (_hasJumped || !rope)
        return;
    const Point start = scenePosition(*rope);
    // The height follows from the distance to the rope's start: at a rotation of 10, a point 100
    // away hangs about 18 lower.
    const double slope = std::tan(1.02 * rope->rotation() * RADIANS_PER_DEGREE);
    setY(start.y + slope * std::abs(start.x - x()) + HANG_POINT_Y);
}

void Prowler::_stopHang()
{
    _startGravity();
    Sounds::ropeHang().stop();
    ScrollingManager::setBoostValue(ScrollingManager::boostValue() / 2);
    offFrame(&Prowler::_manageHang);
    Rope::setLastRope(nullptr);
}

void Prowler::_swing()
{
    // Leaving the wall makes him jump and turns gravity on, so this comes before gravity is
    // switched off below.
    if (_onWall)
        _stopRunWall();
    _hasGoneDown = false;
    _hasPressParachute = false;
    Sounds::catchGrip().read(0.5, 45);
    _play("swing", true, callback(&Prowler::_jumpBackFlip));
    _setControlled(false);
    offFrame(&Prowler::_manageSwing);
    offFrame(&Prowler::_manageGravity);
    onFrame(&Prowler::_manageSwing);
}

void Prowler::_manageSwing()
{
    if (moveIs("swing")) {
        ScrollingManager::stopBoost();
        // Moving back at the scrolling speed keeps him with the grip; the back flip then wins
        // ground again up to 730.
        moveBy(-ScrollingManager::speed(), 0);
    } else if (moveIs("jumpBackFlip")) {
        if (x() < 730)
            moveBy(ScrollingManager::speed(), 0);
    } else {
        // Something, a dodge for one, cut the swing short: he must not be left hanging in the air.
        offFrame(&Prowler::_manageSwing);
        if (!_onGround && !_onRope && !_onWall)
            onFrame(&Prowler::_manageGravity);
        // A stumble or a dive has taken the controls for itself and gives them back at its own
        // end.
        _setControlled(!moveIs("stumble") && !_diving);
    }
}

void Prowler::_jumpBackFlip()
{
    // _jump restarts gravity and gives the lift. Its own move is refused during a swing, so the
    // back flip follows directly.
    _jump(-27);
    Sounds::flip().read(0.2, 80);
    _play("jumpBackFlip", true, callback(&Prowler::_endSwing));
    _setControlled(true);
}

void Prowler::_endSwing()
{
    offFrame(&Prowler::_manageSwing);
    _backToCheckGround();
}

void Prowler::_stumble()
{
    Sounds::trapBite().read(0.4, 125);
    _play("stumble", true, callback(&Prowler::_endStumble));
    onFrame(&Prowler::_manageStumble);
    _setControlled(false);
}

void Prowler::_manageStumble()
{
    if (!moveIs("stumble")) {
        // A blow or a ledge may cut the move short, and its end then never comes.
        offFrame(&Prowler::_manageStumble);
        _setControlled(true);
        return;
    }
    // Caught in place, he drifts back with the scene.
    moveBy(-ScrollingManager::speed(), 0);
    if (currentMove().currentLabel() == "hit")
        Sounds::atkDefault().read(0.3);
}

void Prowler::_endStumble()
{
    // The frame handler is not removed here: once the move has changed, its next call takes itself
    // off.
    _setControlled(true);
    _backToCheckGround();
}

void Prowler::_dive()
{
    _hideStaminaBar();
    const auto* dive = std::ranges::find(DIVES, SequenceManager::biom(), &Dive::biom);
    if (dive != std::end(DIVES)) {
        // The jump comes first because it asks for its own move, which the dive then replaces.
        _jump(dive->strength);
        _play(dive->move, true);
    }
    // Tells _land to finish in the hay.
    _diving = true;
    _setControlled(false);
}

void Prowler::_landInHay()
{
    _diving = false;
    if (!Survival::running()) {
        setAlpha(0);
        return;
    }
    // When the clip ends, the run must start before _manageLeaveHay is called, which does nothing
    // while leaveHay is still the current move.
    _play("leaveHay", true, guard([this] {
              _backToRun();
              _manageLeaveHay();
          }));
    onFrame(&Prowler::_manageLeaveHay);
}

/// Gives the controls back once he is out of the hay, also if another move cuts in.
void Prowler::_manageLeaveHay()
{
    if (moveIs("leaveHay"))
        return;
    offFrame(&Prowler::_manageLeaveHay);
    unlock();
}

} // namespace thornvale
