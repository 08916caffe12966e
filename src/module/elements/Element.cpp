/*
 * Ties an element's work to the frame loop: init adds the listeners, _step calls the subclass's
 * hooks, and being disabled or removed takes the listeners off again.
 */
#include "module/elements/Element.h"

#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Game.h"

namespace thornvale {

void Element::init()
{
    Freezable::init();
    _addListeners();
}

void Element::_initAbsent()
{
    // No listeners were added, so there are none to take off.
    _enabled = false;
    setVisible(false);
    removeChildren();
}

void Element::_addListeners()
{
    onFrame(&Element::_step);
    listen(Event::REMOVED, {this, &Element::_removeListeners});
}

void Element::_removeListeners()
{
    offFrame(&Element::_step);
    unlisten(Event::REMOVED, {this, &Element::_removeListeners});
}

void Element::_disable()
{
    _enabled = false;
    _removeListeners();
}

void Element::_step()
{
    _manage();
    // An element that its first _manage has disabled never gets its _firstFrame.
    if (!_started && _enabled) {
        _started = true;
        _firstFrame();
    }
}

Prowler& Element::_hero()
{
    return Main::game().prowler();
}

bool Element::_touchesHero() const
{
    return overlaps(_hero().hitBox());
}

bool Element::_touchesLivingHero() const
{
    return !_hero().dead() && _touchesHero();
}

} // namespace thornvale
