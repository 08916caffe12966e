/*
 * Shows one of three pages in a panel, chosen by a row of buttons. A click, select() and an
 * outside call to showSelected() all end in the same steps: hide the pages, move the panel's
 * frame, show the chosen page, then report its index through onShow.
 */
#include "module/interfaces/menu/TabRow.h"

#include "kit/interfaces/Screen.h"

namespace thornvale {

namespace {

constexpr double FIRST_X = 186;
constexpr double STEP_X = 214;
constexpr double ROW_Y = 116;
constexpr double UNSELECTED_BRIGHTNESS = -0.5;

} // namespace

TabRow::TabRow(Screen& panel, const std::array<Tab, 3>& tabs, void (*onShow)(int index))
    : _panel(panel), _tabs(tabs), _onShow(onShow)
{
    std::vector<Ref<ButtonMax>> buttons;
    buttons.reserve(tabs.size());
    for (const Tab& tab : tabs)
        buttons.push_back(
            make<ButtonMax>("ButtonTab", panel, tab.title, FIRST_X + STEP_X * buttons.size(), ROW_Y));
    _group = make<ButtonGroup>(buttons, "", 0, UNSELECTED_BRIGHTNESS);
    // The group goes with this row, so it can vouch for it.
    for (const Ref<ButtonMax>& tabButton : buttons)
        tabButton->setFunctionClick(_group->guard([this] { showSelected(); }));
}

void TabRow::select(int index)
{
    _group->forceSelect(index);
    showSelected();
}

void TabRow::showSelected()
{
    for (const Tab& tab : _tabs)
        tab.page->hide();
    // Frames count from 1 and tabs from 0, so the last tab, index 2, has frame 3.
    _panel.stopAt(index() + 1);
    _tabs[index()].page->show(_panel);
    _onShow(index());
}

} // namespace thornvale
