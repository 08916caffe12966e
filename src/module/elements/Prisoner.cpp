/*
 * Ties a caged prisoner in a level chunk to a help sign in the game's effects layer. The sign is
 * made hidden in init(), placed on the first frame and taken down once the prisoner is in sight.
 * Touching the hero then leads to _free(), which records the rescue under the number taken at
 * creation.
 */
#include "module/elements/Prisoner.h"

#include "kit/effects/Effects.h"
#include "kit/utils/TweenPause.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/elements/ScenePosition.h"
#include "module/game/Game.h"
#include "module/game/SequenceManager.h"
#include "module/system/Sounds.h"
#include "module/system/ZonesStats.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

constexpr double IN_SIGHT_X = 830;

} // namespace

void Prisoner::init()
{
    Element::init();
    // Kept from creation, so _free() reports this prisoner whatever the manager counts later; a
    // count of 0 gives 1.
    _id = SequenceManager::currPrisoner() + 1;
    Sounds::prisonerHey().read(0.35);

    _alert = create("HelpAlert");
    // It has no place until the chunk has one.
    _alert->setVisible(false);
    Main::game().effects().addChild(_alert);
    make<TweenPause>(tween(*_alert, frames(10)).to(Prop::scale, 1.5).ease(Ease::quintOut).repeat(1, true));
}

void Prisoner::_firstFrame()
{
    // Half its width in from the right edge and 74 above the prisoner: at scene y 400 it stands at
    // 326.
    _alert->setPosition(Stage::WIDTH - _alert->localBounds().width / 2, scenePosition(*this).y - 74);
    _alert->setVisible(true);
}

void Prisoner::_manage()
{
    if (scenePosition(*this).x < IN_SIGHT_X)
        _alert->remove();
    if (_touchesHero())
        _free();
}

void Prisoner::_free()
{
    ZonesStats::completePrisoner(_id);
    // The first child has to be the clip that plays the escape.
    childAt<Clip>(0).play();
    Sounds::prisonBreak().read(0.5);
    Sounds::prisonerThanks().read(0.7);
    Effects::particle("DustParticle", 8, *this, 0, -20, 12, 23, 1, true, true);
    Effects::particle("DustParticle", 8, *this, 0, -20, 8, 17, 1.8, true, true);
    _hero().attack();
    _disable();
}

void Prisoner::_removeListeners()
{
    Element::_removeListeners();
    // The sign is no child of the prisoner, so it would stay on screen if he left before coming in
    // sight.
    _alert->remove();
}

} // namespace thornvale
