/*
 * Imitates loading and showing advertisements by changing two `Unit` records and posting the
 * reports to SystemOverlay, whose update later runs the listener. A load settles its unit's
 * `loaded` flag only when its posted task runs. The banner's view follows that flag and the
 * visibility switch, while showing an interstitial uses its flag up and opens a card.
 */
#include "platform/phone/StandInAdNetwork.h"

#include "platform/library/Library.h"
#include "platform/phone/AdCard.h"
#include "platform/phone/SystemOverlay.h"

namespace thornvale {

AdNetwork& AdNetwork::instance()
{
    return StandInAdNetwork::instance();
}

StandInAdNetwork& StandInAdNetwork::instance()
{
    static StandInAdNetwork network;
    return network;
}

void StandInAdNetwork::initialize(const Id&, Listener listener)
{
    _listener = std::move(listener);
}

void StandInAdNetwork::setUpBanner(const Id& unit)
{
    _banner.id = unit;
    // Setting up again only changes the id: the view and the `loaded` flag stay as they were.
    if (_bannerView)
        return;

    _bannerView = create("AdBanner");
    // It leads nowhere, so it need not keep the pointer from the game.
    _bannerView->mouseEnabled = _bannerView->mouseChildren = false;
    // Index 0 puts the banner beneath whatever the overlay already holds, such as an open card.
    SystemOverlay::layer().addChildAt(*_bannerView, 0);
    _refreshBanner();
}

void StandInAdNetwork::setBannerVisible(bool visible)
{
    _bannerVisible = visible;
    _refreshBanner();
}

Rect StandInAdNetwork::bannerBounds() const
{
    return _bannerView ? _bannerView->bounds() : Rect();
}

void StandInAdNetwork::moveBanner(Point position)
{
    if (_bannerView)
        _bannerView->setPosition(position.x, position.y);
}

void StandInAdNetwork::showInterstitial()
{
    if (!_interstitial.loaded)
        return;

    _interstitial.loaded = false;
    _card = makeAs<AdCard>("AdInterstitial", [this] { _listener({Kind::interstitial, Outcome::closed}); });
    SystemOverlay::post([this] { _listener({Kind::interstitial, Outcome::opened}); });
}

bool StandInAdNetwork::showsInterstitial() const
{
    return _card && _card->isOpen();
}

void StandInAdNetwork::_load(Kind kind, Unit& unit)
{
    // Counted at once, even if the load then fails.
    ++unit.requests;
    SystemOverlay::post([this, kind, &unit] {
        // The id and `failing` are read when the task runs, not when the load was requested. A
        // failed load also clears an earlier success, which hides the banner.
        unit.loaded = unit.id && !failing;
        _refreshBanner();
        if (unit.loaded)
            _listener({kind, Outcome::loaded});
        else
            _listener({kind, Outcome::failed, unit.id ? "nothing to show" : "no unit"});
    });
}

void StandInAdNetwork::_refreshBanner()
{
    if (_bannerView)
        _bannerView->setVisible(showsBanner());
}

} // namespace thornvale
