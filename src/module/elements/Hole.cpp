/*
 * Shifts the floor block away while the hero is over the open middle of the pit, and puts it back
 * once he is past it or invincible. A shared slot remembers the pit that took the floor, and only
 * that pit restores it.
 */
#include "module/elements/Hole.h"

#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/game/BonusManager.h"
#include "module/game/Game.h"
#include "module/interactiveBoxes/Block.h"
#include "module/system/Physics.h"
#include "platform/library/Library.h"

#include <cmath>

namespace thornvale {

namespace {

/// How much of the element's width, at each end, is still firm ground.
constexpr double FIRM_MARGIN = 125;

// Weak, so that a destroyed pit reads as none and is not kept alive.
std::weak_ptr<Hole>& currentSlot()
{
    static std::weak_ptr<Hole> hole;
    return hole;
}

} // namespace

Hole* Hole::current()
{
    return currentSlot().lock().get();
}

void Hole::init()
{
    Element::init();
    _bridge = create("HolyBridge");
    _bridge->setAlpha(0);
    for (const Ref<Clip>& overlay : {create("HoleShadow"), _bridge}) {
        overlay->setPosition(x(), y());
        overlay->setWidth(width());
        // Both overlays go in at the same index, so the bridge, added last, lies under the shadow.
        parent()->addChildAt(*overlay, parent()->indexOf(*this) + 1);
    }
}

void Hole::_manage()
{
    Prowler& hero = _hero();
    Block& ground = Main::game().floor();
    const bool bridged = BonusManager::invincible().active();
    _bridge->setAlpha(bridged ? 1 : 0);

    const double centre = scenePosition(*this).x;
    // A width of 450 leaves 225 - 125 = 100 open on each side of the centre; 250 or less leaves no
    // opening.
    const double halfSpan = width() / 2 - FIRM_MARGIN;
    if (!bridged && std::abs(hero.x() - centre) < halfSpan) {
        ground.moveBy(0, 400);
        currentSlot() = ref(this);
    } else if (current() == this) {
        ground.setY(Physics::GROUND_Y);
        // Once he is down in the pit, its far wall carries him along.
        if (hero.y() > ground.bounds().bottom() + Physics::Y_SPEED_MAX)
            hero.setX(centre + halfSpan);
        else
            currentSlot().reset();
    }
}

} // namespace thornvale
