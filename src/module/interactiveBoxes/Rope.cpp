/*
 * Watches each frame for a hero able to hang whose hands touch the rope. A catch records the rope
 * in a slot shared by all ropes and sends him ON_ROPE; removal of the rope or the hero's death
 * ends the watch.
 */
#include "module/interactiveBoxes/Rope.h"

#include "kit/utils/Service.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Game.h"
#include "module/system/Keys.h"

namespace thornvale {

namespace {

/// The last stretch of a rope is too short to be worth catching.
constexpr double END_MARGIN = 20;

Ref<Rope>& lastRopeSlot()
{
    static Ref<Rope> rope;
    return rope;
}

} // namespace

Rope* Rope::lastRope()
{
    return lastRopeSlot().get();
}

void Rope::setLastRope(Rope* rope)
{
    lastRopeSlot() = ref(rope);
}

void Rope::init()
{
    Freezable::init();
    if (!Main::game().hasScene())
        return;
    onFrame(&Rope::_test);
    listen(Event::REMOVED, {this, &Rope::_retire});
    Main::game().prowler().listen(CharacterEvent::DEAD, {this, &Rope::_retire});
}

void Rope::_retire()
{
    offFrame(&Rope::_test);
}

void Rope::_test()
{
    Prowler& hero = Main::game().prowler();
    if (Keys::downHold() || !hero.canHang())
        return;
    if (hero.x() >= scenePosition(*this).x + width() - END_MARGIN)
        return;
    // The point tested is his hands, HANG_POINT_Y above his origin, not his feet.
    if (!covers({Service::x(hero), Service::y(hero) - Prowler::HANG_POINT_Y}))
        return;

    // Set before the event, so that its handler finds this rope through lastRope.
    setLastRope(this);
    hero.send(CharacterEvent::ON_ROPE);
}

} // namespace thornvale
