/*
 * Titles a help entry from its id and, on rollover, empties the help screen before sending one of
 * its two clips to the frame named by that id.
 */
#include "module/interfaces/buttons/ButtonWikiInfo.h"

#include "kit/system/TextLanguage.h"
#include "module/characters/Prowler.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/TextIds.h"

namespace thornvale {

void ButtonWikiInfo::describe(Parameters<ButtonWikiInfo>& parameters)
{
    parameters.add("id", &ButtonWikiInfo::id);
}

void ButtonWikiInfo::resetInfo()
{
    Screens::glimbookHelp().clip("instructions").stopAt("empty");
    Screens::glimbookHelp().clip("demo").stopAt("empty");
}

void ButtonWikiInfo::_addListeners()
{
    ButtonCore::_addListeners();
    if (!id.empty())
        child<TextField>("title").setText(TextLanguage::textOrId(TextIds::helpTitle(id)));
}

void ButtonWikiInfo::_rollOver(const Event& event)
{
    ButtonCore::_rollOver(event);
    resetInfo();
    // An id among the prowler's skills goes to the demo clip, any other to the instructions. The
    // reset just above keeps the other clip from still showing the previous entry.
    Screens::glimbookHelp().clip(Prowler::skills().contains(id) ? "demo" : "instructions").stopAt(id);
}

} // namespace thornvale
