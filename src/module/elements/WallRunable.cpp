/*
 * Starts the hero's run up a wall when he touches it with the up key held, and remembers which
 * wall it was for other code to ask about. A wall that has been used stays closed until the hero's
 * next step event, which _heroLanded() waits for.
 */
#include "module/elements/WallRunable.h"

#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/events/CharacterEvent.h"
#include "module/system/Keys.h"

namespace thornvale {

namespace {

// Holds a strong reference, so the wall outlives its removal from the scene until setLast() is
// called again.
Ref<WallRunable>& lastSlot()
{
    static Ref<WallRunable> wall;
    return wall;
}

} // namespace

WallRunable* WallRunable::last()
{
    return lastSlot().get();
}

void WallRunable::setLast(WallRunable* wall)
{
    lastSlot() = ref(wall);
}

bool WallRunable::onTop() const
{
    // The origin is the centre, and 20 of tolerance is allowed: with the centre at 300 and height
    // 200, the hero is on top above y 220.
    return _hero().y() < scenePosition(*this).y - height() / 2 + 20;
}

void WallRunable::_manage()
{
    Prowler& hero = _hero();
    if (_used || !Keys::upHold() || hero.onWall() || !_touchesHero())
        return;
    const Point centre = scenePosition(*this);
    // His front edge needs more than 30 of wall left before the right end; the next test lets him
    // start up to 20 below the bottom edge.
    const bool roomAhead = hero.x() + hero.hitBox().width() / 2 + 30 < centre.x + width() / 2;
    const bool highEnough = hero.y() < centre.y + height() / 2 + 20;
    if (!roomAhead || !highEnough)
        return;

    hero.send(CharacterEvent::RUN_WALL);
    setLast(this);
    _used = true;
    hero.listen(CharacterEvent::STEP, {this, &WallRunable::_heroLanded});
}

void WallRunable::_heroLanded()
{
    _used = false;
    _hero().unlisten(CharacterEvent::STEP, {this, &WallRunable::_heroLanded});
}

void WallRunable::_removeListeners()
{
    Element::_removeListeners();
    // A wall that goes in mid-run must still take its callback off the hero, or his next step
    // would call it.
    if (_used)
        _heroLanded();
}

} // namespace thornvale
