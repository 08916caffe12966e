/*
 * Tests on each frame whether a grounded hero is between the jaws, then snaps, trips him and
 * disables itself.
 */
#include "module/elements/BearTrap.h"

#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/events/CharacterEvent.h"

namespace thornvale {

namespace {

constexpr double JAW_LEFT = -20;
constexpr double JAW_RIGHT = 5;

} // namespace

void BearTrap::_manage()
{
    Prowler& hero = _hero();
    // The span is lopsided: a hero 15 to the left of the trap is caught, one 10 to its right is
    // not.
    const double offset = hero.x() - scenePosition(*this).x;
    const bool betweenJaws = offset > JAW_LEFT && offset < JAW_RIGHT;
    if (!hero.onGround() || !betweenJaws || !_touchesHero())
        return;

    childAt<Clip>(0).playFrom(2);
    hero.send(CharacterEvent::STUMBLE);
    _disable();
}

} // namespace thornvale
