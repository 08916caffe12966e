/*
 * Draws the key bound to a control: an arrow turned to its rotation if the key code has one, and a
 * name fitted to the cap. `attach` must run before `show`, which uses the three pointers
 * unchecked.
 */
#include "kit/interfaces/KeyCap.h"

#include "kit/interfaces/TextFieldMax.h"
#include "kit/system/GameHooks.h"
#include "kit/system/KeysControl.h"

namespace thornvale {

namespace {

/// The part of the cap's width that a name may take.
constexpr double NAME_ROOM = 0.8;

} // namespace

void KeyCap::attach(Container& widget, TextFieldMax& name)
{
    _arrow = &widget.child("arrow");
    _graph = &widget.child("graph");
    _name = &name;
    _normalScale = _graph->scaleX();
    _arrow->setAlpha(0);
}

void KeyCap::show(std::string_view control)
{
    // An empty control is not looked up and counts as code 0.
    const int code = control.empty() ? 0 : GameHooks::current().controls().getInt(control);
    const std::optional<double> turn = KeysControl::arrowRotation(code);
    _arrow->setAlpha(turn ? 1 : 0);
    _arrow->setRotation(turn.value_or(0));

    // This call is handed the cap and its normal scale, so the width is read only afterwards.
    const std::string name = KeysControl::getKeyName(code, true, _graph, _normalScale);
    _name->setFitWidth(_graph->width() * NAME_ROOM);
    _name->setText(name);
}

} // namespace thornvale
