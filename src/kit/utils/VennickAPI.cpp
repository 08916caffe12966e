/*
 * Loads the portal's client when the game runs on the portal's domain, and forwards statistics to
 * it. Until the callback in loadAPI() has stored the client, submit() finds a null pointer and
 * does nothing.
 */
#include "kit/utils/VennickAPI.h"

#include "kit/system/Global.h"
#include "kit/utils/Service.h"
#include "kit/utils/UtilsEvent.h"
#include "platform/host/AppSettings.h"
#include "platform/host/Host.h"
#include "platform/net/Portal.h"
#include "platform/net/Url.h"

namespace thornvale {

namespace {

std::shared_ptr<Portal>& client()
{
    static std::shared_ptr<Portal> instance;
    return instance;
}

/// Anybody can set a page parameter, so it counts only when it stays on the portal.
std::string clientAddress()
{
    const AppSettings& settings = AppSettings::current();
    const std::string given = Host::pageParameter("api_path");
    const std::optional<Url> url = Url::parse(given);
    const bool trusted = url && url->scheme == "https" && url->isOn(settings.portalDomain);
    return trusted ? given : settings.portalClientUrl;
}

} // namespace

bool VennickAPI::onVNK()
{
    const std::string domain = Service::getDomain();
    // The empty test keeps an unknown domain from matching an empty portalDomain setting.
    return !domain.empty() && domain == AppSettings::current().portalDomain;
}

void VennickAPI::loadAPI()
{
    if (!onVNK())
        return;
    Portal::load(clientAddress(), [](std::shared_ptr<Portal> loaded) {
        // connect() comes before the client is stored, and the event goes last, so that a listener
        // can already call submit().
        loaded->connect();
        client() = std::move(loaded);
        Global::stage().send(UtilsEvent::VNK_API_LOADED);
    });
}

void VennickAPI::submit(std::string_view statistic, int value)
{
    if (client() && onVNK())
        client()->submit(statistic, value);
}

} // namespace thornvale
