/*
 * Wraps a graphic chosen by the caller and plays its fall once, when a hero on a rope overlaps it.
 */
#include "module/elements/Cloth.h"

#include "module/characters/Prowler.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "platform/library/Library.h"

namespace thornvale {

void Cloth::init(std::string_view graphic)
{
    Element::init();
    _graphic = create(graphic);
    addChild(_graphic);
}

void Cloth::_manage()
{
    if (!_hero().onRope() || !overlaps(_hero()))
        return;

    StatsManager::general().increase("clothGot");
    _graphic->playFrom(2);
    Sounds::clothPickUp().read(0.22);
    // The pegs are clips with timelines of their own, so they are started one by one.
    for (const Ref<Node>& part : _graphic->children())
        if (part->className() == "Clothspin")
            part->as<Clip>()->play();
    // Without this the fall would restart and count again on the next frame.
    _disable();
}

} // namespace thornvale
