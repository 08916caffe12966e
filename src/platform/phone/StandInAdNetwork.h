#pragma once

#include "platform/events/Object.h"
#include "platform/phone/AdNetwork.h"

namespace thornvale {

class AdCard;
class Clip;

/// Stands in for the banner and interstitial network, with a plain banner and a closable card. It contacts
/// nobody. A load fails when its unit was left out, or while `failing` is set.
class StandInAdNetwork : public AdNetwork {
public:
    /// An advertisement unit as it was set up, and how often it has been asked for.
    struct Unit {
        Id id;
        int requests = 0;
        bool loaded = false;
    };

    static StandInAdNetwork& instance();

    void initialize(const Id& appId, Listener listener) override;

    void setUpBanner(const Id& unit) override;
    void loadBanner() override { _load(Kind::banner, _banner); }
    void setBannerVisible(bool visible) override;
    Rect bannerBounds() const override;
    void moveBanner(Point position) override;

    void setUpInterstitial(const Id& unit) override { _interstitial.id = unit; }
    void loadInterstitial() override { _load(Kind::interstitial, _interstitial); }
    bool interstitialLoaded() const override { return _interstitial.loaded; }
    void showInterstitial() override;

    const Unit& banner() const { return _banner; }
    const Unit& interstitial() const { return _interstitial; }
    bool showsBanner() const { return _banner.loaded && _bannerVisible; }
    bool showsInterstitial() const;

    bool failing = false;

private:
    void _load(Kind kind, Unit& unit);
    void _refreshBanner();

    Listener _listener = [](const Report&) {};
    Unit _banner;
    Unit _interstitial;
    bool _bannerVisible = true;
    Ref<Clip> _bannerView;
    Ref<AdCard> _card;
};

} // namespace thornvale
