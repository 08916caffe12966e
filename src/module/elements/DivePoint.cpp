/*
 * Ends a zone with a staged dive once the hero passes this point in a run. It rearranges the
 * scene, sends the zone's awards, stops the music and makes him dive, then waits for his STEP
 * event to complete the zone. Chunks and decor are looked up by symbol name each time they are
 * needed, so no pointer to them is kept between the dive and the landing. After the dive the
 * per-frame work is over and only event listeners remain.
 */
#include "module/elements/DivePoint.h"

#include "kit/effects/Effects.h"
#include "kit/effects/FlashScreen.h"
#include "kit/system/Global.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/events/AwardEvent.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Game.h"
#include "module/game/ScrollingManager.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/game/Zones.h"
#include "module/interfaces/Screens.h"
#include "module/system/Missions.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "platform/core/Log.h"
#include "platform/library/Library.h"

#include <algorithm>

namespace thornvale {

namespace {

/// How the scene is set after the cut.
struct View {
    std::string_view biom;
    std::string_view landing;
    double landingX;
    double chunkX;
    Point hero;
    double speed;
};

constexpr View VIEWS[] = {
    {SequenceManager::VILL, "HayDive", 750, -780, {350, 114}, 5},
    {SequenceManager::RUIN, "BushDive", 750, -335, {350, 154}, 5},
    {SequenceManager::TOWN, "HayDive", 623, -820, {280, 260}, 4},
};

Clip* findIn(const Container& layer, std::string_view symbol)
{
    for (const Ref<Node>& child : layer.children())
        if (child->className() == symbol)
            return child->as<Clip>();
    return nullptr;
}

void placeDecor(std::string_view symbol, double x)
{
    // Decor that the foreground does not hold is passed over.
    if (Clip* decor = findIn(Main::game().foreground(), symbol))
        decor->setX(x);
}

void cutToView(std::string_view biom)
{
    const View* view = std::ranges::find(VIEWS, biom, &View::biom);
    Clip* chunk = findIn(Main::game().sequences(), Zones::diveChunk(biom));
    // Both lookups are checked before anything moves, so a failed cut leaves the scene as it was,
    // and the dive still goes on.
    if (view == std::end(VIEWS) || !chunk) {
        Log::warning("biom is not defined = " + std::string(biom));
        return;
    }

    placeDecor(view->landing, view->landingX);
    chunk->setX(view->chunkX);
    Main::game().prowler().setPosition(view->hero.x, view->hero.y);
    ScrollingManager::setSpeed(view->speed);
    if (biom == SequenceManager::TOWN) {
        placeDecor("ArcadesForeGlass", 41);
        chunk->addChild(create("GlassExplosion")).setPosition(1130, -350);
        Sounds::brokenGlass().read(0.4);
    } else {
        Sounds::eagle().read(0.25);
    }
}

void sendAwards()
{
    if (StatsManager::game().get("killedClose") == 0)
        Missions::dispatch(AwardEvent::NO_CLOSE_KILL);
    if (StatsManager::game().get("projThrown") == 0)
        Missions::dispatch(AwardEvent::NO_PROJ);
    Missions::dispatch(AwardEvent::DIVE_POINT_GOT);
    // The percentage becomes part of the event's name, so each value is an event of its own.
    Missions::dispatch(AwardEvent::PERCENT_KILLED_ + std::to_string(StatsManager::percentEnemyKilled()));
}

} // namespace

void DivePoint::_manage()
{
    // The world runs on for a moment after a loss, and must not carry the fallen hero to a win.
    if (Main::game().running() && _hero().x() >= scenePosition(*this).x)
        _dive();
}

void DivePoint::_dive()
{
    Prowler& hero = _hero();
    cutToView(SequenceManager::biom());
    sendAwards();

    Main::game().setPauseLocked(true);
    hero.send(CharacterEvent::DIVE);
    Sounds::flash().read(0.3);
    Sounds::gameMusic().stop();
    Sounds::paraStart().stop();
    Sounds::paraLoop().stop();
    if (Survival::running())
        Survival::update();

    Screens::hud().hide();
    hero.lock();
    make<FlashScreen>(Global::stage(), 1, Survival::running() ? 30 : 6);
    ScrollingManager::stopBoost();
    _disable();
    // This listener sits on the hero, not on the element, so it has to be dropped when the element
    // leaves the display. The next line sees to that, as _disable has already let go of Element's
    // own removal listener.
    hero.listen(CharacterEvent::STEP, {this, &DivePoint::_land});
    listen(Event::REMOVED, {this, &DivePoint::_stopWaiting});
}

void DivePoint::_land()
{
    // Dropped first, so that his later steps cannot complete the zone again.
    _stopWaiting();
    // The run may have ended between the dive and the landing.
    if (!Main::game().running())
        return;
    const Container& foreground = Main::game().foreground();
    // If the foreground holds both kinds, the bush is the one that plays.
    Clip* bush = findIn(foreground, "BushDive");
    if (const Clip* landing = bush ? bush : findIn(foreground, "HayDive"))
        landing->childAt<Clip>(0).play();
    Sounds::hayStep().read(1);
    Survival::setPrevDive(ScrollingManager::distance());
    Main::game().completeZone();
    Effects::shake(Global::main(), 1, 0, 0, 0, 25);
}

void DivePoint::_stopWaiting()
{
    _hero().unlisten(CharacterEvent::STEP, {this, &DivePoint::_land});
}

} // namespace thornvale
