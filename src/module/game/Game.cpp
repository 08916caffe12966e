/*
 * Prepares a new run: it cancels the delayed calls of the one before, starts the music and builds
 * the scene anew from back to front. Calls made through after() are kept in _pending, so that they
 * can be killed before they act on a scene that has been replaced.
 */
#include "module/game/Game.h"

#include "kit/effects/BlackScreen.h"
#include "kit/effects/CloudsGenerator.h"
#include "kit/system/Global.h"
#include "module/characters/Prowler.h"
#include "module/elements/scrolling/Background.h"
#include "module/game/Arena.h"
#include "module/game/SequenceManager.h"
#include "module/interactiveBoxes/Block.h"
#include "module/interfaces/Screens.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"
#include "platform/core/Log.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

namespace thornvale {

bool Game::cloudAllowed() const
{
    return SequenceManager::biom() != SequenceManager::RUIN && !Arena::running();
}

void Game::after(int frameCount, Callback callback)
{
    // Finished calls are cleared out at each new request, which keeps the list from growing
    // throughout a run.
    std::erase_if(_pending, [](const Ref<Tween>& call) { return !call->active(); });
    _pending.push_back(delayedCall(frames(frameCount), std::move(callback)));
}

void Game::_cancelPending()
{
    for (const Ref<Tween>& call : _pending)
        call->kill();
    _pending.clear();
}

void Game::_initialize()
{
    Log::trace("GAME => initialize");
    // This comes before the rest of the setup, so that no call from the previous run fires into
    // the new one.
    _cancelPending();
    GameCore::_initialize();
    Sounds::playGameMusic();
    Global::stage().unlisten(Event::KEY_DOWN, {this, &Game::_pressResultKey});
}

void Game::_addGraphics()
{
    GameCore::_addGraphics();
    // The last result's fade would hide the new run's HUD.
    Tween::killAllOf(Screens::hud());
    Screens::hud().show();
    make<BlackScreen>(0, 45);

    for (Ref<Container>* layer :
         {&_sequences, &_boss, &_projectiles, &_effects, &_effectsFore, &_foreground, &_npc}) {
        // The old layer is emptied as well as replaced, since a reference held elsewhere could
        // keep it and its children alive.
        if (*layer)
            (*layer)->removeChildren();
        *layer = make<Container>();
    }
    // A block takes the hero that it finds, so he comes first.
    _prowler = make<Prowler>();
    _floor = create<Block>("BlockBox");

    // Later children are drawn over earlier ones, so this order decides who covers whom: the hero
    // stands in front of _effects, but behind _projectiles, _effectsFore and _foreground.
    Container& scene = Global::main();
    scene.addChild(make<Background>("Bg3", 0));
    scene.addChild(make<Background>("Bg2", 0.25));
    scene.addChild(make<Background>("Bg1", 0.42));
    scene.addChild(make<Background>("Bg0", 0.64));
    scene.addChild(CloudsGenerator::clouds());
    scene.addChild(make<Background>("Ground", 1));
    scene.addChild(_npc);
    scene.addChild(_floor);
    scene.addChild(create("SunEffect")).setPosition(700, 200);
    scene.addChild(_sequences);
    scene.addChild(_boss);
    scene.addChild(_effects);
    scene.addChild(_prowler);
    scene.addChild(_projectiles);
    scene.addChild(_effectsFore);
    scene.addChild(_foreground);

    _floor->setWidth(1600);
    _floor->setPosition(400, Physics::GROUND_Y);
    _floor->solidFloor = true;
    Block::setLastFloor(_floor.get());
}

} // namespace thornvale
