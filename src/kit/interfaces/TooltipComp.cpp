/*
 * Plays a sound and shows a `Tooltip` when the pointer enters a placed clip. Each entry into the
 * display asks for a frame callback, which builds a fresh tooltip from the current parameter
 * values and only then listens for the pointer. Leaving the display undoes this. The sound cue is
 * shared by all hotspots.
 */
#include "kit/interfaces/TooltipComp.h"

#include "kit/interfaces/Tooltip.h"
#include "kit/sounds/SoundMax.h"

namespace thornvale {

namespace {

SoundCue& soundOver()
{
    static SoundCue cue;
    return cue;
}

} // namespace

void TooltipComp::describe(Parameters<TooltipComp>& parameters)
{
    parameters.add("id", &TooltipComp::id);
    parameters.add("delay", &TooltipComp::delay);
    parameters.add("stickToMouse", &TooltipComp::stickToMouse);
    parameters.add("xDecay", &TooltipComp::xDecay);
    parameters.add("yDecay", &TooltipComp::yDecay);
}

void TooltipComp::setSoundOver(SoundMax& sound, double volume)
{
    soundOver() = {ref(&sound), volume};
}

void TooltipComp::init()
{
    Clip::init();
    buttonMode = true;
    listen(Event::ADDED, {this, &TooltipComp::_enterDisplay});
    listen(Event::REMOVED, {this, &TooltipComp::_leaveDisplay});
}

void TooltipComp::_enterDisplay()
{
    onFrame(&TooltipComp::_buildTooltip);
}

// Hides the tooltip before unlistening, as no roll-out would be handled afterwards. The frame
// callback is dropped too, for a clip that leaves before its tooltip is built.
void TooltipComp::_leaveDisplay()
{
    _rollOut();
    unlisten(Event::ROLL_OVER, {this, &TooltipComp::_rollOver});
    unlisten(Event::ROLL_OUT, {this, &TooltipComp::_rollOut});
    offFrame(&TooltipComp::_buildTooltip);
}

void TooltipComp::_buildTooltip()
{
    offFrame(&TooltipComp::_buildTooltip);
    _tooltip = make<Tooltip>(id, delay, stickToMouse, this);
    _tooltip->setDecay(xDecay, yDecay);
    listen(Event::ROLL_OVER, {this, &TooltipComp::_rollOver});
    listen(Event::ROLL_OUT, {this, &TooltipComp::_rollOut});
}

void TooltipComp::_rollOver()
{
    soundOver().play();
    _tooltip->appear();
}

void TooltipComp::_rollOut()
{
    // `_leaveDisplay` can call this before a tooltip exists.
    if (_tooltip)
        _tooltip->disappear();
}

} // namespace thornvale
