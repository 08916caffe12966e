/*
 * Opens the configured share page on a click, with `link` as its `u` parameter. The link is
 * encoded so that an `&` of its own does not end that parameter.
 */
#include "kit/interfaces/buttons/ButtonFbShare.h"

#include "platform/host/AppSettings.h"
#include "platform/net/Net.h"
#include "platform/net/Url.h"

namespace thornvale {

void ButtonFbShare::describe(Parameters<ButtonFbShare>& parameters)
{
    parameters.add("link", &ButtonFbShare::link);
}

void ButtonFbShare::_click(const Event& event)
{
    ButtonCore::_click(event);
    Net::openUrl(AppSettings::current().sharePageUrl + "?u=" + Url::encode(link, "@*_+-./"));
}

} // namespace thornvale
