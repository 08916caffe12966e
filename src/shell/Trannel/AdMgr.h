#pragma once

#include "platform/events/Object.h"
#include "platform/phone/VideoNetwork.h"

namespace thornvale {

class Stage;
class Value;

/// Shows a phone's advertisements: a banner at the top, and on request a full-screen one, at most once
/// per configured wait.
class AdMgr : public Object {
public:
    /// With the built-in values, under which nothing is shown.
    void init(Stage& stage);
    /// With the `ads` group of the remote configuration.
    void init(Stage& stage, const Value& ads);

    void showBanner();
    void hideBanner();
    /// Shows a full-screen advertisement if more than `timeWait` whole seconds have passed since the last.
    void showInterstitial();
    /// Shows a video if one is ready, else a loaded interstitial; else asks for one.
    void onShowInterstitial();

    void loadBanner();
    void loadInterstitial();
    void updateTime();
    void setBannerPosition();
    void initAdNetwork();
    void initVideoNetwork();

    AdNetwork::Id unityAdsID;
    AdNetwork::Id appID;
    AdNetwork::Id bannerID = "";
    AdNetwork::Id interID;
    int timeWait = 0;
    bool isShow = false;
    /// What the game last asked for. A full-screen advertisement hides the banner without changing it.
    bool isShowBanner = true;

private:
    void _start(Stage& stage);
    void _onAdReport(const AdNetwork::Report& report);
    void _onVideoReport(VideoNetwork::Report report);
    void _enterFullScreen();
    void _leaveFullScreen();

    Stage* _stage = nullptr;
    AdNetwork& _ads = AdNetwork::instance();
    VideoNetwork& _videos = VideoNetwork::instance();
};

} // namespace thornvale
