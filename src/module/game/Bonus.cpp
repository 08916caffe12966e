/*
 * Runs a timed bonus and its HUD icon: the icon flies from the hero to a slot, its bar shrinks,
 * and it blinks near the end. One delay ends the bonus through stop(), the other starts the
 * blinking. Bonuses meet only through the shared HUD container and the stage's stop event, on
 * which the remaining icons close the gap.
 */
#include "module/game/Bonus.h"

#include "kit/system/Global.h"
#include "kit/utils/Delay.h"
#include "kit/utils/TweenPause.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Game.h"
#include "module/interfaces/HudManager.h"
#include "platform/core/Clock.h"
#include "platform/library/Library.h"
#include "platform/tween/Tween.h"

#include <utility>

namespace thornvale {

void Bonus::init(std::string_view icon, std::string title)
{
    _icon = create(icon);
    _title = std::move(title);
    // The lengths given here are placeholders; start() sets the real ones before each run.
    _duration = make<Delay>(0, 1, 0, 1, callback(&Bonus::stop));
    _alert = make<Delay>(0, 1, 0, 1, callback(&Bonus::_blink));
}

void Bonus::start(int durationS)
{
    // Clears any earlier run, so a second pick-up restarts the time and does not leave two sets of
    // callbacks.
    stop();
    const Prowler& hero = Main::game().prowler();
    HudManager::bonus().addChild(_icon);
    // An earlier run may have been stopped in mid-blink, with the icon faded and enlarged.
    _icon->setAlpha(1);
    _icon->setScale(1);
    _icon->setPosition(hero.x(), hero.y() - 85);
    tween(*_icon, frames(30)).to(Prop::x, _slotX()).to(Prop::y, 60);

    _duration->setDelayMin(durationS * Clock::FRAME_RATE);
    _duration->start();
    // durationS must exceed ALERT_DURATION_S for this delay to be above zero.
    _alert->setDelayMin((durationS - ALERT_DURATION_S) * Clock::FRAME_RATE);
    _alert->start();
    _manageBar();
    onFrame(&Bonus::_manageBar);
    Global::stage().listen(CharacterEvent::BONUS_STOP, {this, &Bonus::_closeUp});
    Global::stage().send(CharacterEvent::BONUS_START);
}

void Bonus::stop()
{
    // The icon goes and the listener is dropped before the event is sent, so the others work out
    // their slots without it and it does not answer its own stop.
    _icon->remove();
    if (const Ref<TweenPause> blinking = std::exchange(_blinking, nullptr))
        blinking->stop();
    Tween::killAllOf(*_icon);
    _duration->stop();
    _alert->stop();
    offFrame(&Bonus::_manageBar);
    Global::stage().unlisten(CharacterEvent::BONUS_STOP, {this, &Bonus::_closeUp});
    Global::stage().send(CharacterEvent::BONUS_STOP);
}

bool Bonus::active() const
{
    return _duration->enabled();
}

double Bonus::_slotX() const
{
    // Slots 0, 1 and 2 lie at 40, 105 and 170. The icon must already be in the container to have
    // an index.
    return 40 + 65 * HudManager::bonus().indexOf(*_icon);
}

void Bonus::_manageBar()
{
    // The bar shows the time left: at progress 0.25 it has three quarters of its height.
    _icon->child<Container>("bg").child("bar").setScaleY(1 - _duration->progress());
}

void Bonus::_closeUp()
{
    tween(*_icon, frames(10)).to(Prop::x, _slotX()).ease(Ease::quintOut);
}

void Bonus::_blink()
{
    // Repeats without end, so the handle is kept for stop() to halt it.
    _blinking =
        make<TweenPause>(tween(*_icon, frames(15)).to(Prop::alpha, 0).to(Prop::scale, 1.4).repeat(-1, true));
}

} // namespace thornvale
