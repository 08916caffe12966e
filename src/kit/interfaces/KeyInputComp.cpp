/*
 * Lets the player give a control a new key. After a set-up on the first frame, a click shows a
 * prompt over the stage and listens there for a key. A valid key is bound, saved and announced,
 * which ends the capture; a refused one leaves the listener in place, so the player can try again.
 * All key displays, this one included, follow through UPDATE_CONTROL.
 */
#include "kit/interfaces/KeyInputComp.h"

#include "kit/interfaces/Screen.h"
#include "kit/interfaces/TextFieldMax.h"
#include "kit/system/GameHooks.h"
#include "kit/system/Global.h"
#include "kit/system/KeysControl.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

constexpr GlowFilter NAME_OUTLINE{.color = 0x645741, .blurX = 1.5, .blurY = 1.5, .strength = 6};

} // namespace

void KeyInputComp::describe(Parameters<KeyInputComp>& parameters)
{
    parameters.add("id", &KeyInputComp::id);
    parameters.add("displayFunction", &KeyInputComp::displayFunction);
}

void KeyInputComp::init()
{
    ButtonCore::init();
    const GameHooks& hooks = GameHooks::current();
    _cap.attach(*this, *make<TextFieldMax>(*this, 0, -3, hooks.keyName, "", NAME_OUTLINE));
    _label = make<TextFieldMax>(*this, -110, 0, hooks.keyFunction);

    _overlay = make<Screen>();
    make<TextFieldMax>(*_overlay, 400, 300, hooks.enterKey, "pressNewKey");
    _refusal = make<TextFieldMax>(*_overlay, 400, 380, hooks.invalidKey, "pressValidKey");
}

void KeyInputComp::_addListeners()
{
    ButtonCore::_addListeners();
    onFrame(&KeyInputComp::_setUp);
    Global::stage().listen(InterfaceEvent::UPDATE_CONTROL, {this, &KeyInputComp::_showKey});
}

// Also drops what `_setUp` and `_capture` added, since the button may leave before its first frame
// or in the middle of a capture.
void KeyInputComp::_removeListeners()
{
    ButtonCore::_removeListeners();
    unlisten(Event::CLICK, {this, &KeyInputComp::_capture});
    Global::stage().unlisten(InterfaceEvent::UPDATE_CONTROL, {this, &KeyInputComp::_showKey});
    Global::stage().unlisten(Event::KEY_DOWN, {this, &KeyInputComp::_pressKey});
    offFrame(&KeyInputComp::_setUp);
    // The pause key closes the options even during a capture, whose prompt would then cover the run.
    _overlay->hide();
}

void KeyInputComp::_setUp()
{
    offFrame(&KeyInputComp::_setUp);
    if (displayFunction)
        _label->setId(labelId(id));
    else
        _label->remove();
    _showKey();
    // Clicks count only from here on, once the key and the label are in place.
    listen(Event::CLICK, {this, &KeyInputComp::_capture});
}

void KeyInputComp::_showKey()
{
    _cap.show(id);
}

void KeyInputComp::_capture()
{
    // The notice of an earlier capture may have been left visible.
    _refusal->setVisible(false);
    _overlay->show(Global::stage(), 0, 0, true, 0.8);
    Global::stage().listen(Event::KEY_DOWN, {this, &KeyInputComp::_pressKey});
}

void KeyInputComp::_pressKey(const Event& event)
{
    if (KeysControl::isValide(event.keyCode))
        _bind(event.keyCode);
    else
        _refuse();
}

void KeyInputComp::_bind(int code)
{
    const GameHooks& hooks = GameHooks::current();
    hooks.playClick(0.35);

    StatsTab& controls = hooks.controls();
    // Another control that holds the new key takes over the old key of this one. If A has 10 and B
    // has 20, binding 20 to A gives B 10 and then A 20.
    for (const auto& [control, held] : controls.tab())
        if (held == code && control != id)
            controls.copy(control, id);
    // Has to follow the loop, which still needs the old code of `id`.
    controls.set(id, code);
    // Only now, so that the displays of this control follow as well as those of a swapped one.
    Global::stage().send(InterfaceEvent::UPDATE_CONTROL);

    _overlay->hide();
    hooks.keysSelected();
    hooks.saveSystemInfo();
    Global::stage().unlisten(Event::KEY_DOWN, {this, &KeyInputComp::_pressKey});
    Global::stage().send(InterfaceEvent::CUSTOM_CONTROL);
}

void KeyInputComp::_refuse()
{
    GameHooks::current().playError(0.85);
    _refusal->setVisible(true);
    // The ease keeps the notice readable for long: halfway through, its alpha is still about 0.97.
    // Another wrong key replaces the running fade and starts again from 1.
    tween(*_refusal, seconds(1.25))
        .fromTo(Prop::alpha, 1, 0)
        .ease(Ease::quintIn)
        .overwrite(Tween::Overwrite::atOnce);
}

} // namespace thornvale
