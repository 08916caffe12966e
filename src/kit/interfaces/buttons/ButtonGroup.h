#pragma once

#include "kit/interfaces/buttons/ButtonMax.h"

namespace thornvale {

class Store;

/// Makes buttons a radio group. A click selects before the button's own function runs.
class ButtonGroup : public Object {
public:
    /// With a `saveId` the selection is stored. `bright` and `filters` mark the selected button, `dark` the
    /// others.
    void init(std::vector<Ref<ButtonMax>> buttons, std::string_view saveId = "", double bright = 0,
              double dark = -0.25, std::vector<Filter> filters = {}, int indexDefault = 0);

    void forceSelect(int index);
    void selectLastIndexClicked() { forceSelect(_lastIndexClicked); }

    ButtonMax& get(int index) const { return *_buttons.at(index); }
    const std::vector<Ref<ButtonMax>>& buttonArray() const { return _buttons; }
    int index() const { return _index; }
    /// Whether or not that click selected the button.
    int lastIndexClicked() const { return _lastIndexClicked; }

private:
    void _click(const Event& event);
    void _darken(ButtonMax& button) const;
    void _select(int index);
    void _clearSave();

    std::vector<Ref<ButtonMax>> _buttons;
    std::vector<Filter> _filters;
    Store* _store = nullptr;
    double _bright = 0;
    double _dark = 0;
    int _index = 0;
    int _indexDefault = 0;
    int _lastIndexClicked = 0;
};

} // namespace thornvale
