/*
 * Settles on the first frame whether the girl takes part: that needs a lucky draw, a flower in the
 * hero's hand and no other girl in place. If she does, a second handler waits for his touch, which
 * trades the flower for a bonus, or for him to run past, which loses it. Either outcome ends the
 * watch, but the shared flag stays set until she leaves the display.
 */
#include "module/elements/Glimette.h"

#include "kit/animations/AnimationPlay.h"
#include "kit/utils/Maths.h"
#include "module/Main.h"
#include "module/characters/Hand.h"
#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/events/AwardEvent.h"
#include "module/game/BonusManager.h"
#include "module/game/Game.h"
#include "module/system/Missions.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "platform/library/Library.h"

namespace thornvale {

namespace {

constexpr double CHANCE = 75;
// For a girl at x = 400 the flower is lost once the hero is beyond 600.
constexpr double PASSED_BY = 200;

bool& anyPresent()
{
    static bool present = false;
    return present;
}

void loseFlower(const Prowler& hero)
{
    Hand::setHasFlower(false);
    auto& petals = Main::game().effects().addChild(create<AnimationPlay>("FlowerLost"));
    petals.setPosition(hero.x() + 30, hero.y() - 50);
    petals.setRemoveWhenEnd(true);
    petals.playFrom(2);
}

} // namespace

void Glimette::describe(Parameters<Glimette>& parameters)
{
    parameters.add("randX", &Glimette::randX);
    parameters.add("popRate", &Glimette::popRate);
}

void Glimette::init()
{
    AnimationStop::init();
    onFrame(&Glimette::_firstFrame);
    listen(Event::REMOVED, {this, &Glimette::_leave});
}

void Glimette::_firstFrame()
{
    // The choice is made once: a girl turned down below gets no other handler and stays hidden,
    // even if the hero finds a flower later.
    offFrame(&Glimette::_firstFrame);
    popRate = CHANCE;
    if (Maths::rand(100) >= popRate || !Hand::hasFlower() || anyPresent()) {
        setVisible(false);
        return;
    }
    moveBy(Maths::rand(2 * randX) - randX, 0);
    setScale(1.05);
    _counted = anyPresent() = true;
    onFrame(&Glimette::_manage);
}

void Glimette::_manage()
{
    const Prowler& hero = Main::game().prowler();
    if (!Hand::hasFlower() || Main::game().gamePaused())
        return;
    if (!hero.dead() && overlaps(hero.hitBox()))
        _receiveFlower();
    else if (hero.x() > scenePosition(*this).x + PASSED_BY)
        loseFlower(hero);
    else
        return;
    // Reached only when the flower has been given or lost.
    offFrame(&Glimette::_manage);
}

void Glimette::_receiveFlower()
{
    BonusManager::add();
    StatsManager::game().increase("flowerGave");
    StatsManager::general().increase("flowerGave");
    Hand::setHasFlower(false);
    playFrom(2);
    Sounds::GLIMETTE_LAUGH.random().read(0.25);
    Missions::dispatch(AwardEvent::FLOWER_GAVE);
}

void Glimette::_leave()
{
    offFrame(&Glimette::_firstFrame);
    offFrame(&Glimette::_manage);
    // Only the girl who set the shared flag clears it, so a hidden one that leaves cannot make
    // room for a second.
    if (_counted)
        _counted = anyPresent() = false;
}

} // namespace thornvale
