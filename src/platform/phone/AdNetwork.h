#pragma once

#include "platform/core/Geometry.h"

#include <functional>
#include <optional>
#include <string>

namespace thornvale {

/// A phone's network of banners and interstitials. It reports between frames, never inside a call.
class AdNetwork {
public:
    /// An application's or a unit's id. A configuration may leave one out, which differs from leaving it
    /// empty.
    using Id = std::optional<std::string>;

    enum class Kind { banner, interstitial };
    enum class Outcome { loaded, failed, opened, closed, leftApp };

    struct Report {
        Kind kind;
        Outcome outcome;
        /// Why a load failed.
        std::string message = {};
    };
    using Listener = std::function<void(const Report&)>;

    /// The network of this build.
    static AdNetwork& instance();

    virtual ~AdNetwork() = default;
    virtual void initialize(const Id& appId, Listener listener) = 0;

    /// The banner has the standard size, and shows once it has loaded, unless it is hidden.
    virtual void setUpBanner(const Id& unit) = 0;
    virtual void loadBanner() = 0;
    virtual void setBannerVisible(bool visible) = 0;
    /// In screen pixels.
    virtual Rect bannerBounds() const = 0;
    virtual void moveBanner(Point position) = 0;

    virtual void setUpInterstitial(const Id& unit) = 0;
    virtual void loadInterstitial() = 0;
    virtual bool interstitialLoaded() const = 0;
    /// Uses up the loaded interstitial.
    virtual void showInterstitial() = 0;
};

} // namespace thornvale
