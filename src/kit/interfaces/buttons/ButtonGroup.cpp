/*
 * Keeps one button of a list bright and the others dark, and can store which one. Clicks and
 * `forceSelect` both end in `_select`, which sets the look and `_index` and writes the store if
 * there is one. A cleared save brings back the default index. An index outside the list makes
 * `get` throw.
 */
#include "kit/interfaces/buttons/ButtonGroup.h"

#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "platform/store/Store.h"

#include <algorithm>

namespace thornvale {

namespace {

constexpr std::string_view INDEX_KEY = "buttonIndex";

} // namespace

void ButtonGroup::init(std::vector<Ref<ButtonMax>> buttons, std::string_view saveId, double bright,
                       double dark, std::vector<Filter> filters, int indexDefault)
{
    _buttons = std::move(buttons);
    _bright = bright;
    _dark = dark;
    _filters = std::move(filters);
    _indexDefault = indexDefault;
    for (const Ref<ButtonMax>& button : _buttons)
        button->listen(Event::CLICK, {this, &ButtonGroup::_click}, 1);

    if (!saveId.empty()) {
        _store = &Store::open("interface/buttonGroups" + std::string(saveId));
        const int stored = _store->get(INDEX_KEY).asInt(indexDefault);
        // A stored index may not fit the list: with three buttons, a stored 3 gives the default.
        _index = stored >= 0 && stored < std::ssize(_buttons) ? stored : indexDefault;
        Global::stage().listen(SystemEvent::CLEAR_ALL_SAVE, {this, &ButtonGroup::_clearSave});
    }
    forceSelect(_index);
}

void ButtonGroup::forceSelect(int index)
{
    // Darkens the whole list, not just the selected button, as at `init` none has its look yet.
    for (const Ref<ButtonMax>& button : _buttons)
        _darken(*button);
    _select(index);
}

void ButtonGroup::_click(const Event& event)
{
    const auto clicked = std::ranges::find_if(
        _buttons, [&event](const Ref<ButtonMax>& button) { return button.get() == event.target; });
    if (clicked == _buttons.end())
        return;
    // Noted even if the button refuses selection, so that `selectLastIndexClicked` can still
    // select it.
    _lastIndexClicked = static_cast<int>(clicked - _buttons.begin());
    if ((*clicked)->enabled() && (*clicked)->allowGroupSelection()) {
        // Darkening comes first: a click on the selected button would otherwise leave it dark.
        _darken(get(_index));
        _select(_lastIndexClicked);
    }
}

void ButtonGroup::_darken(ButtonMax& button) const
{
    button.setColorTransform(ColorTransform::brightness(_dark));
    button.setFilters({});
}

void ButtonGroup::_select(int index)
{
    ButtonMax& button = get(index);
    button.setColorTransform(ColorTransform::brightness(_bright));
    button.setFilters(_filters);
    _index = index;
    if (_store) {
        _store->set(INDEX_KEY, index);
        _store->flush();
    }
}

void ButtonGroup::_clearSave()
{
    _store->clear();
    forceSelect(_indexDefault);
}

} // namespace thornvale
