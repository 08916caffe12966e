/*
 * Opens the glim book on whichever tab is selected, or on the help tab through clickHelp, and
 * marks the tabs that hold new entries. The tab row is a single static object that the methods
 * here share, and clearPages is handed to it to empty the information panels.
 */
#include "module/interfaces/Menu.h"

#include "module/interfaces/Screens.h"
#include "module/interfaces/buttons/ButtonWiki.h"
#include "module/interfaces/buttons/ButtonWikiInfo.h"
#include "module/interfaces/menu/TabRow.h"
#include "module/system/GATracking.h"

namespace thornvale {

namespace {

// These values index the tab list given to the row below, so both must keep the same order.
enum BookTab { ENEMIES, LOOT, HELP };

void clearPages(int /*tab*/)
{
    ButtonWikiInfo::resetInfo();
    ButtonWiki::resetInfo();
}

TabRow& bookTabs()
{
    static TabRow row(Screens::glimbook(),
                      {{{"ENEMIES", &Screens::glimbookEnemy()},
                        {"LOOT", &Screens::glimbookLoot()},
                        {"HELP", &Screens::glimbookHelp()}}},
                      &clearPages);
    return row;
}

} // namespace

void Menu::clickHelp()
{
    _openGlimbook();
    bookTabs().select(HELP);
    _showInterstitial();
}

void Menu::updateGlimbookButtons()
{
    _markNew(bookTabs().button(ENEMIES), ButtonWiki::gotNewIn("enemies"));
    _markNew(bookTabs().button(LOOT), ButtonWiki::gotNewIn("loot"));
}

void Menu::_buildGlimbook()
{
    // Called only for its effect: the first call constructs the row, so the tabs exist before the
    // book is opened.
    bookTabs();
}

void Menu::_openGlimbook()
{
    GATracking::trackPage("/glimbook");
    _dropPanel(Screens::glimbook());
    Screens::glimbook().listen(InterfaceEvent::SCREEN_HIDE, &_saveOnClose);
    updateGlimbookButtons();
    bookTabs().showSelected();
    _showInterstitial();
}

} // namespace thornvale
