#pragma once

#include "kit/interfaces/buttons/ButtonGroup.h"

#include <array>

namespace thornvale {

class Screen;

/// The three tabs of a panel. Each has a frame of the panel and a screen of its own inside it.
class TabRow {
public:
    struct Tab {
        std::string_view title;
        Screen* page;
    };

    /// `onShow` runs after each switch, with the tab's index.
    TabRow(Screen& panel, const std::array<Tab, 3>& tabs, void (*onShow)(int index));

    int index() const { return _group->index(); }
    ButtonMax& button(int index) const { return _group->get(index); }
    void select(int index);
    void showSelected();

private:
    Screen& _panel;
    std::array<Tab, 3> _tabs;
    void (*_onShow)(int index);
    Ref<ButtonGroup> _group;
};

} // namespace thornvale
