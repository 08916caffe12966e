/*
 * Gives buttons their reactions to the pointer and their enabled state. `init` notes the placed
 * scale as the rest scale and runs `_addListeners`, which each later entry into the display runs
 * again to restore the rest look, ask the update function and attach the pointer handlers;
 * `_removeListeners` detaches them on exit. The handlers play sounds shared by all buttons, call
 * the functions set from outside and drive the growth, the over frame and the tooltip.
 */
#include "kit/interfaces/buttons/ButtonCore.h"

#include "kit/animations/AnimationStop.h"
#include "kit/interfaces/Tooltip.h"
#include "kit/sounds/SoundMax.h"
#include "kit/utils/Service.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

struct SharedSounds {
    SoundCue click;
    SoundCue over;
};

SharedSounds& sounds()
{
    static SharedSounds instance;
    return instance;
}

} // namespace

void ButtonCore::init()
{
    Clip::init();
    stop();
    mouseChildren = false;
    _restScale = {scaleX(), scaleY()};
    _effectOver = ref(Service::findChild<AnimationStop>(*this));
    listen(Event::ADDED, {this, &ButtonCore::_addListeners});
    listen(Event::REMOVED, {this, &ButtonCore::_removeListeners});
    _addListeners();
}

void ButtonCore::setSoundClick(SoundMax& sound, double volume)
{
    sounds().click = {ref(&sound), volume};
}

void ButtonCore::setSoundOver(SoundMax& sound, double volume)
{
    sounds().over = {ref(&sound), volume};
}

void ButtonCore::setEffects(bool hasTween, bool hasOverState)
{
    _hasTween = hasTween;
    _hasOverState = hasOverState;
}

void ButtonCore::setTooltip(std::string_view id, double delayS, bool stickToMouse, double xDecay,
                            double yDecay)
{
    // Once replaced, the old tooltip could no longer be hidden from here.
    if (_tooltip)
        _tooltip->disappear();
    _tooltip = make<Tooltip>(id, delayS, stickToMouse, this);
    _tooltip->setDecay(xDecay, yDecay);
}

void ButtonCore::enable()
{
    setAlpha(1);
    _enabled = buttonMode = mouseEnabled = true;
    setColorTransform({});
}

void ButtonCore::disable(double luminosity, double alpha)
{
    setColorTransform(ColorTransform::brightness(luminosity));
    _enabled = buttonMode = mouseEnabled = false;
    setAlpha(alpha == -1 ? _disabledAlpha : alpha);
}

void ButtonCore::update()
{
    // Without a function the state stays as `enable` or `disable` last left it.
    if (!_updateFunction)
        return;
    if (_updateFunction())
        enable();
    else
        disable();
}

void ButtonCore::destroy()
{
    remove();
    _removeListeners();
    // With these gone, adding the button to the display again no longer attaches its pointer
    // handlers.
    unlisten(Event::ADDED, {this, &ButtonCore::_addListeners});
    unlisten(Event::REMOVED, {this, &ButtonCore::_removeListeners});
}

void ButtonCore::_addListeners()
{
    // Setting an unchanged scale would take a placed button away from its parent's timeline.
    if (scaleX() != _restScale.x || scaleY() != _restScale.y)
        Node::setScale(_restScale.x, _restScale.y);
    listen(Event::CLICK, {this, &ButtonCore::_click});
    listen(Event::ROLL_OVER, {this, &ButtonCore::_rollOver});
    listen(Event::ROLL_OUT, {this, &ButtonCore::_rollOut});
    if (_effectOver)
        _effectOver->stopAt(1);
    update();
    // Resets the roll-over look, as the button may have left the display under the pointer. The
    // out function thus also runs at each entry, with no pointer involved.
    _rollOut({Event::ROLL_OUT, this});
}

void ButtonCore::_click(const Event& event)
{
    if (!_enabled)
        return;
    sounds().click.play();
    _functionClick(event);
}

void ButtonCore::_removeListeners()
{
    // No roll-out will be handled once the listeners are gone.
    if (_tooltip)
        _tooltip->disappear();
    unlisten(Event::CLICK, {this, &ButtonCore::_click});
    unlisten(Event::ROLL_OVER, {this, &ButtonCore::_rollOver});
    unlisten(Event::ROLL_OUT, {this, &ButtonCore::_rollOut});
}

void ButtonCore::_rollOut(const Event& event)
{
    if (_hasTween)
        _growTo(1, 0.1);
    _functionOut(event);
    if (_hasOverState)
        stopAt(1);
    if (_tooltip)
        _tooltip->disappear();
}

void ButtonCore::_rollOver(const Event& event)
{
    if (_hasTween)
        _growTo(1.1, 0.12);
    if (_tooltip)
        _tooltip->appear();
    if (_enabled)
        sounds().over.play();
    _functionOver(event);
    if (_effectOver)
        _effectOver->playFrom(2);
    if (_hasOverState)
        stopAt(2);
}

// Tweens to a multiple of the rest scale, not of the present one, so repeated roll-overs do not
// add up: a rest scale of 0.8 grows to 0.88 and returns to 0.8. The earlier tween is killed first,
// since both would write the same properties.
void ButtonCore::_growTo(double factor, double durationS)
{
    if (const Ref<Tween> earlier = _growth.lock())
        earlier->kill();
    const Point scale{_restScale.x * factor, _restScale.y * factor};
    if (scale.x != scaleX() || scale.y != scaleY())
        _growth = ref(&tween(*this, seconds(durationS))
                           .to(Prop::scaleX, scale.x)
                           .to(Prop::scaleY, scale.y)
                           .ease(Ease::quintOut));
}

} // namespace thornvale
