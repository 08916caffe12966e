/*
 * Opens a link and keeps a record, by id, of whether it was clicked. `_click` opens the page at
 * once, but `_recordClick` marks the table, saves and sends the bonus event only after a delay.
 * `_refresh` turns the table into the frame shown, at each entry into the display, on the first
 * frame and after a record. Links without an id or with `saveState` off skip the table.
 */
#include "kit/interfaces/buttons/ButtonExtLink.h"

#include "kit/interfaces/InterfaceEvent.h"
#include "kit/system/GameHooks.h"
#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "kit/utils/Service.h"
#include "platform/host/AppSettings.h"
#include "platform/net/Net.h"
#include "platform/tween/Tween.h"

namespace thornvale {

namespace {

constexpr int BONUS_DELAY_F = 180;

} // namespace

void ButtonExtLink::describe(Parameters<ButtonExtLink>& parameters)
{
    parameters.add("id", &ButtonExtLink::id);
    parameters.add("link", &ButtonExtLink::link);
    parameters.add("saveState", &ButtonExtLink::saveState);
    parameters.add("campaignSrc", &ButtonExtLink::campaignSrc);
}

void ButtonExtLink::init()
{
    ButtonCore::init();
    onFrame(&ButtonExtLink::_firstFrame);
}

ButtonExtLink::Table& ButtonExtLink::hasClicked()
{
    static Table table;
    return table;
}

// Expects an address with no query and no closing slash, as "/?" is appended to it.
std::string ButtonExtLink::getUrlCampaign(std::string_view campaignSrc, std::string_view address)
{
    return std::string(address) + "/?utm_source=" + Service::getDomain() +
           "&utm_medium=" + AppSettings::current().campaignMedium +
           "&utm_content=" + std::string(campaignSrc) + "&utm_campaign=The-Lamplighter";
}

void ButtonExtLink::_addListeners()
{
    ButtonCore::_addListeners();
    _refresh();
}

void ButtonExtLink::_click(const Event& event)
{
    ButtonCore::_click(event);
    GameHooks::current().trackEvent("Click Link", id);
    Net::openUrl(campaignSrc.empty() ? link : getUrlCampaign(campaignSrc, link));
    // The click counts even if the button's screen is gone by then.
    delayedCall(frames(BONUS_DELAY_F), [self = ref(this)] { self->_recordClick(); });
}

void ButtonExtLink::_firstFrame()
{
    offFrame(&ButtonExtLink::_firstFrame);
    // `emplace` leaves an existing entry alone, so a link already clicked stays so, and only a new
    // id causes a save.
    if (_isRecorded() && hasClicked().emplace(id, false).second)
        GameHooks::current().saveSystemInfo();
    _refresh();
}

void ButtonExtLink::_refresh()
{
    if (!_isRecorded())
        return;
    // Uses `find`, as `[]` would add the id and `_firstFrame` would then not see it as new.
    const auto entry = hasClicked().find(id);
    stopAt(entry != hasClicked().end() && entry->second ? 2 : 1);
}

void ButtonExtLink::_recordClick()
{
    if (_isRecorded()) {
        // Two clicks within the delay lead to two calls; the second finds true and sends no second
        // bonus.
        if (!hasClicked()[id])
            Global::stage().send(SystemEvent::EXT_LINK_BONUS_CLICKED);
        hasClicked()[id] = true;
        GameHooks::current().saveSystemInfo();
        _refresh();
    }
    Global::stage().send(InterfaceEvent::EXT_LINK_CLICKED);
}

} // namespace thornvale
