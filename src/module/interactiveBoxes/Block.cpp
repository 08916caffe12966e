/*
 * Makes rectangles that the hero lands on, runs into or hits from below. After init, the first
 * frame reads the flags and hooks up only the tests they ask for: the floor test waits for the
 * hero's FALL event, while wall and roof are tested on every frame. The tests find the hero
 * through _heroInside and then correct his position. A landing puts the block into one slot shared
 * by all blocks, which later floor and wall tests consult.
 */
#include "module/interactiveBoxes/Block.h"

#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/events/AwardEvent.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Game.h"
#include "module/system/Keys.h"
#include "module/system/Missions.h"
#include "module/system/Physics.h"
#include "platform/core/Log.h"

namespace thornvale {

namespace {

/// A thinner block could be fallen or run through within one frame.
constexpr double MIN_SIZE = 19.99;

// The slot owns its block, so the last floor stays valid after it has left the display, until
// another replaces it.
Ref<Block>& lastFloorSlot()
{
    static Ref<Block> block;
    return block;
}

// Children are picked by their index, so the order of the layers in these symbols matters. A prop
// of another class bounces the hero without shaking.
void shakeProp(Clip& prop)
{
    const std::string kind = prop.className();
    if (kind == "Stall") {
        prop.childAt<Clip>(2).play();
        prop.childAt<Clip>(1).playFrom(1);
        prop.childAt<Clip>(0).playFrom(1);
    } else if (kind == "StallEmpty") {
        prop.childAt<Clip>(0).playFrom(1);
    } else if (kind == "Sign") {
        prop.playFrom(1);
    } else if (kind == "Champi") {
        prop.childAt<Clip>(0).playFrom(2);
    }
}

} // namespace

Block* Block::lastFloor()
{
    return lastFloorSlot().get();
}

void Block::setLastFloor(Block* block)
{
    lastFloorSlot() = ref(block);
}

void Block::describe(Parameters<Block>& parameters)
{
    parameters.add("floor", &Block::floor);
    parameters.add("wall", &Block::wall);
    parameters.add("roof", &Block::roof);
    parameters.add("solidFloor", &Block::solidFloor);
    parameters.add("boucing", &Block::boucing);
}

void Block::init()
{
    Freezable::init();
    if (className() != "BlockBox")
        Log::warning("This is not BlockBox, this is : " + className());
    if (height() < MIN_SIZE)
        Log::warning(className() + " height is incorrect : " + std::to_string(height()));
    if (width() < MIN_SIZE)
        Log::warning(className() + " width is incorrect : " + std::to_string(width()));

    // A prop that only decorates a screen has nobody to stop.
    if (!Main::game().hasScene())
        return;
    // Held weakly, so a block neither keeps the hero alive nor fails in _removeListeners when he
    // is already gone.
    _hero = ref(&Main::game().prowler());
    onFrame(&Block::_firstFrame);
    listen(Event::REMOVED, {this, &Block::_removeListeners});
}

void Block::setProperties(bool isFloor, bool isWall, bool isRoof, bool isSolidFloor)
{
    floor = isFloor;
    wall = isWall;
    roof = isRoof;
    solidFloor = isSolidFloor;
}

// Waiting a frame leaves time for setProperties after init. Changing floor, wall or roof later
// hooks up nothing, but solidFloor and boucing are read at each landing and may change at any
// time.
void Block::_firstFrame()
{
    offFrame(&Block::_firstFrame);
    if (const Ref<Prowler> hero = _hero.lock(); hero && floor)
        hero->listen(CharacterEvent::FALL, {this, &Block::_testFloor});
    if (wall)
        onFrame(&Block::_testWall);
    if (roof)
        onFrame(&Block::_testRoof);
}

void Block::_removeListeners()
{
    offFrame(&Block::_firstFrame);
    offFrame(&Block::_testWall);
    offFrame(&Block::_testRoof);
    if (const Ref<Prowler> hero = _hero.lock())
        hero->unlisten(CharacterEvent::FALL, {this, &Block::_testFloor});
}

// The position is the centre: at 100, 50 with a size of 40 by 20, the left edge is 80 and the top
// 40.
Rect Block::_area() const
{
    const Point centre = scenePosition(*this);
    return {centre.x - width() / 2, centre.y - height() / 2, width(), height()};
}

Prowler* Block::_heroInside() const
{
    Prowler* hero = _hero.lock().get();
    return hero && overlaps(hero->hitBox()) ? hero : nullptr;
}

void Block::_testFloor()
{
    // A bounce comes from the prop around the block, which a block taken out of it off the display has not.
    if (boucing && !parent())
        return;
    // Holding down lets him drop through an ordinary floor, but not through a solid or a bouncing
    // one.
    if (!solidFloor && !boucing && Keys::downHold())
        return;
    Prowler* hero = _heroInside();
    if (!hero || hero->onGround())
        return;
    const double top = _area().y;
    // Only a hero who can have crossed the top in one step is caught; deeper in, he came from the
    // side or from below. With a top of 300 and a limit of 20 he lands at 320 but not at 321. The
    // game's own floor catches him at any depth.
    if (hero->y() > top + Physics::Y_SPEED_MAX && this != &Main::game().floor())
        return;
    // After dropping through a floor he is not caught again by that same floor.
    if (!boucing && hero->hasGoneDown() && this == lastFloor())
        return;

    hero->setY(top + 1);
    // Recorded before the bounce or the STEP event, so that their handlers already find this block
    // as the last floor.
    setLastFloor(this);
    if (boucing)
        _bounce(*hero);
    else
        hero->send(CharacterEvent::STEP);
}

// Needs a parent, which _testFloor has checked for a bouncing block. A parent that is not a Clip
// still bounces him, but nothing shakes.
void Block::_bounce(Prowler& hero)
{
    hero.bounce(parent());
    Missions::dispatch(AwardEvent::BOUNCE);
    if (auto* prop = parent()->as<Clip>())
        shakeProp(*prop);
}

void Block::_testWall()
{
    Prowler* hero = _heroInside();
    if (!hero)
        return;
    const Rect area = _area();
    // He is standing on this very block, and its sides must not push him off it.
    if (this == lastFloor() && hero->y() <= area.y + Physics::Y_SPEED_MAX)
        return;

    const double halfBody = hero->hitBox().width() / 2;
    // The side is told by how far he is in, at most one step of X_SPEED_MAX. With the left edge at
    // 500, half a body of 15 and a limit of 10, an x of 495 reaches 510 and is put back to 485.
    // Deeper than that on both sides, he is left where he is. Only the left side sends STOPPED.
    if (hero->x() + halfBody <= area.x + Physics::X_SPEED_MAX) {
        hero->send(CharacterEvent::STOPPED);
        hero->setX(area.x - halfBody);
    } else if (hero->x() - halfBody >= area.right() - Physics::X_SPEED_MAX) {
        hero->setX(area.right() + halfBody);
    }
}

void Block::_testRoof()
{
    Prowler* hero = _heroInside();
    // A speed below zero is a rise. A hero who falls or stands passes the roof untouched.
    if (!hero || hero->speedY() >= 0)
        return;
    const double bottom = _area().bottom();
    const Rect body = hero->hitBox().bounds();
    // The box as it is on screen: unscaled, it would eat into the tolerance that a fast rise needs.
    if (hero->y() + body.y * hero->scaleY() >= bottom - Physics::Y_SPEED_MAX) {
        hero->send(CharacterEvent::UP_BLOCKED);
        hero->setY(bottom + body.height);
    }
}

} // namespace thornvale
