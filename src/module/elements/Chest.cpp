/*
 * Opens once, on a living hero's touch, and then throws loot on a timer. The loot list is shared
 * by the chests and must be filled by defineZoneLoot before a throw, since the draw is an index
 * into it. Thrown items go straight to Item::getItem, so the hero need not touch them.
 */
#include "module/elements/Chest.h"

#include "kit/system/Global.h"
#include "kit/utils/Delay.h"
#include "module/elements/Item.h"
#include "module/elements/ScenePosition.h"
#include "module/events/AwardEvent.h"
#include "module/game/DrawOther.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/buttons/ButtonWiki.h"
#include "module/system/Missions.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "platform/library/Library.h"

namespace thornvale {

namespace {

constexpr std::string_view LOOT[] = {"Glimon1", "Glimon2", "Glimon3", "Purse",    "Cup",     "Lamp",
                                     "Helmet",  "Pearl",   "Crown",   "Sapphire", "Emerald", "Ruby"};

std::vector<std::string_view>& zoneLoot()
{
    static std::vector<std::string_view> kinds;
    return kinds;
}

} // namespace

void Chest::defineZoneLoot()
{
    // Cleared so that a new run does not inherit the kinds of the last one.
    zoneLoot().clear();
    for (const std::string_view kind : LOOT)
        if (SequenceManager::checkItemAllowed(kind))
            zoneLoot().push_back(kind);
}

void Chest::init()
{
    if (SequenceManager::checkItemAllowed("Chest"))
        Element::init();
    else
        _initAbsent();
}

void Chest::_manage()
{
    // Taken out of a chunk that is off the display, it is still called on each frame.
    if (!parent())
        return;
    if (_touchesLivingHero())
        _open();
}

void Chest::_open()
{
    childAt<Clip>(0).playFrom(2);
    if (parent()->className() == "T7")
        Missions::dispatch(AwardEvent::WINDMILL_CHEST);
    Missions::dispatch(AwardEvent::CHEST_OPEN);
    StatsManager::general().increase("chestGot");
    StatsManager::game().increase("chestGot");
    ButtonWiki::discover("loot", "chest");
    Sounds::openChest().read(0.6);

    _itemTimer = make<Delay>(2, 1, 1, 6, callback(&Chest::_throwItem));
    _itemTimer->start();
    _itemTimer->setCounter(-10);
    // Disabling drops Element's own removal listener, so the timer needs this one to stop if the
    // chest leaves the display in mid-throw.
    listen(Event::REMOVED, {this, &Chest::_stopThrowing});
    _disable();
}

void Chest::_throwItem()
{
    _previousDraw = drawOther(zoneLoot().size(), _previousDraw);
    Item& item = Global::main().addChild(create<Item>(zoneLoot()[_previousDraw]));
    const Point position = scenePosition(*this);
    // The place must be set before getItem, which takes it as the start of the item's flight.
    item.setPosition(position.x, position.y);
    item.getItem();
}

void Chest::_stopThrowing()
{
    _itemTimer->stop();
}

} // namespace thornvale
