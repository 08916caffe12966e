/*
 * Loads and shows banner and full-screen advertisements through an ad network and a video network.
 * Both `init` forms fill in the settings and then start the networks, whose reports come back
 * through listeners and drive retries, banner placement and the return to the game. The time of
 * the last full-screen advertisement is kept in the store, so the wait also spans restarts.
 */
#include "shell/Trannel/AdMgr.h"

#include "platform/core/Clock.h"
#include "platform/display/Stage.h"
#include "platform/host/AppSettings.h"
#include "platform/store/Store.h"
#include "shell/Trannel/AppEvent.h"
#include "shell/Trannel/Config.h"
#include "shell/Trannel/os.h"

#include <cmath>

namespace thornvale {
namespace {

constexpr std::string_view TIME_SHOW = "timeShow";

Store& store()
{
    return Store::open("gameProject");
}

/// A network's listener that goes quiet with its manager.
template <class Report>
auto listener(AdMgr* manager, void (AdMgr::*method)(Report))
{
    // The listener holds the manager weakly, so a report that arrives after its end is ignored;
    // the lock keeps it alive during the call.
    return [weak = std::weak_ptr(ref(manager)), method](Report report) {
        if (const Ref<AdMgr> alive = weak.lock())
            std::invoke(method, alive, report);
    };
}

} // namespace

// `isShow` and `bannerID` are left alone, so with their defaults no banner is loaded, though an
// interstitial is requested if its unit is set.
void AdMgr::init(Stage& stage)
{
    const AppSettings& settings = AppSettings::current();
    unityAdsID = settings.videoGameId;
    appID = settings.adAppId;
    interID = settings.interstitialUnit;
    _start(stage);
}

void AdMgr::init(Stage& stage, const Value& ads)
{
    unityAdsID = Config::toText(ads["unityAdsID"]);
    appID = Config::toText(ads["appID"]);
    // Test mode swaps only the banner and interstitial units; the app and video ids still come
    // from the configuration.
    if (Config::toSwitch(ads["isTest"])) {
        const AppSettings& settings = AppSettings::current();
        bannerID = os::isAndroid() ? settings.testBannerUnitAndroid : settings.testBannerUnit;
        interID = os::isAndroid() ? settings.testInterstitialUnitAndroid : settings.testInterstitialUnit;
    } else {
        bannerID = Config::toText(ads["bannerID"]);
        interID = Config::toText(ads["interID"]);
    }
    timeWait = Config::toInteger(ads["timeWait"]);
    isShow = Config::toSwitch(ads["isShow"]);
    _start(stage);
}

void AdMgr::_start(Stage& stage)
{
    // The stage must be set before the networks start, because their reports can lead to events
    // sent on it.
    _stage = &stage;
    initAdNetwork();
    initVideoNetwork();
    loadBanner();
    loadInterstitial();
}

void AdMgr::initAdNetwork()
{
    _ads.initialize(appID, listener(this, &AdMgr::_onAdReport));
    _ads.setUpBanner(bannerID);
    _ads.setUpInterstitial(interID);
}

void AdMgr::initVideoNetwork()
{
    if (_videos.supported() && unityAdsID != "")
        _videos.initialize(unityAdsID, listener(this, &AdMgr::_onVideoReport));
}

void AdMgr::loadBanner()
{
    if (isShow && bannerID != "")
        _ads.loadBanner();
}

void AdMgr::loadInterstitial()
{
    if (interID != "")
        _ads.loadInterstitial();
}

void AdMgr::showBanner()
{
    isShowBanner = true;
    _ads.setBannerVisible(true);
}

void AdMgr::hideBanner()
{
    isShowBanner = false;
    _ads.setBannerVisible(false);
}

// Centring needs the banner's real width, so this runs when a banner reports that it has loaded.
void AdMgr::setBannerPosition()
{
    const double screenWidth = os::isAndroid() ? Host::screenWidth() : Stage::WIDTH;
    _ads.moveBanner({(screenWidth - _ads.bannerBounds().width) / 2, 0});
}

void AdMgr::showInterstitial()
{
    const double now = Clock::date();
    // With nothing stored, `timeShow` equals `now`, so the first call goes through the branch
    // below and not through the wait test as well, given a wait of zero or more. That call starts
    // the wait even if nothing could be shown.
    const double timeShow = store().get(TIME_SHOW).asNumber(now);
    if (!store().get(TIME_SHOW).isNumber()) {
        onShowInterstitial();
        updateTime();
    }
    // Whole seconds are compared strictly: with a wait of 30, 30.9 seconds is too early and 31 is
    // enough.
    if (std::trunc((now - timeShow) / 1000) > timeWait)
        onShowInterstitial();
}

void AdMgr::onShowInterstitial()
{
    if (!isShow)
        return;

    if (_videos.ready()) {
        _enterFullScreen();
        _videos.show();
        updateTime();
    } else if (_ads.interstitialLoaded()) {
        _enterFullScreen();
        _ads.showInterstitial();
        updateTime();
    } else {
        // The request is not remembered: once the interstitial has loaded, it appears only when
        // asked for again.
        loadInterstitial();
    }
}

void AdMgr::updateTime()
{
    store().set(TIME_SHOW, std::floor(Clock::date()));
    store().flush();
}

// A failed load is asked for again at once, and a closed interstitial is replaced by loading the
// next. A loaded interstitial needs no action here, as its state is queried when one is to be
// shown.
void AdMgr::_onAdReport(const AdNetwork::Report& report)
{
    using enum AdNetwork::Outcome;
    if (report.kind == AdNetwork::Kind::banner) {
        if (report.outcome == loaded)
            setBannerPosition();
        else if (report.outcome == failed)
            loadBanner();
    } else if (report.outcome == failed) {
        loadInterstitial();
    } else if (report.outcome == opened) {
        _ads.setBannerVisible(false);
    } else if (report.outcome == closed) {
        _leaveFullScreen();
        loadInterstitial();
    }
}

// Every report other than `started` counts as the end of the video and returns to the game.
void AdMgr::_onVideoReport(VideoNetwork::Report report)
{
    if (report == VideoNetwork::Report::started)
        _ads.setBannerVisible(false);
    else
        _leaveFullScreen();
}

void AdMgr::_enterFullScreen()
{
    // Goes to the network directly, since hideBanner would overwrite what the game asked for and
    // the banner would not come back afterwards.
    _ads.setBannerVisible(false);
    // Android deactivates the app by itself when an advertisement covers it.
    if (os::isIos())
        _stage->send(AppEvent::STOP_GAME);
}

void AdMgr::_leaveFullScreen()
{
    _ads.setBannerVisible(isShowBanner);
    // Sent on both platforms, although only iOS gets the matching stop event from here.
    _stage->send(AppEvent::RESUME_GAME);
}

} // namespace thornvale
