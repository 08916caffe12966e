/*
 * Tests each frame whether an airborne, living hero who is not holding down can be caught by this
 * ring, then hangs him from it and sends him the swing event.
 */
#include "module/elements/SwingPoint.h"

#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/events/CharacterEvent.h"
#include "module/system/Keys.h"

namespace thornvale {

void SwingPoint::_manage()
{
    // Shared by all rings, and weak, so it does not keep a removed ring alive.
    static std::weak_ptr<SwingPoint> last;

    Prowler& hero = _hero();
    if (Keys::downHold() || hero.onGround() || !_touchesLivingHero())
        return;
    // Without this the same ring would catch him again during its own swing or the flip after it;
    // another ring still may.
    if (last.lock().get() == this && (hero.moveIs("swing") || hero.moveIs("jumpBackFlip")))
        return;
    const Point ring = scenePosition(*this);
    // The point a third of his hit box above his origin must not be above the ring: with height 90
    // and the ring at 300, he needs y of 330 or more.
    if (hero.y() - hero.hitBox().height() / 3 < ring.y)
        return;

    hero.setPosition(ring.x, ring.y + Prowler::HANG_POINT_Y);
    hero.send(CharacterEvent::SWING);
    last = ref(this);
}

} // namespace thornvale
