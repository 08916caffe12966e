/*
 * Plays a video as a card whose progress bar is moved by a task that posts itself again. Both ways
 * out of `show` lead to `completed`: posted directly when nothing can play, otherwise through the
 * card's closing.
 */
#include "platform/phone/StandInVideoNetwork.h"

#include "platform/core/Clock.h"
#include "platform/phone/AdCard.h"
#include "platform/phone/SystemOverlay.h"

namespace thornvale {

VideoNetwork& VideoNetwork::instance()
{
    return StandInVideoNetwork::instance();
}

StandInVideoNetwork& StandInVideoNetwork::instance()
{
    static StandInVideoNetwork network;
    return network;
}

void StandInVideoNetwork::initialize(const AdNetwork::Id& gameId, Listener listener)
{
    _hasGameId = gameId.has_value();
    _listener = std::move(listener);
}

void StandInVideoNetwork::show()
{
    const Callback complete = [this] { _listener(Report::completed); };
    if (failing || !ready()) {
        SystemOverlay::post(complete);
        return;
    }

    _card = makeAs<AdCard>("AdVideo", complete);
    // Queued before the card can close, so `started` is reported ahead of `completed`.
    SystemOverlay::post([this] { _listener(Report::started); });
    _play(_card, Clock::seconds());
}

bool StandInVideoNetwork::showsVideo() const
{
    return _card && _card->isOpen();
}

/// Follows the clock rather than a timeline, because the app's frames may be halted.
void StandInVideoNetwork::_play(const Ref<AdCard>& card, double start)
{
    // With VIDEO_SECONDS at 5, two seconds give 0.4.
    const double progress = (Clock::seconds() - start) / VIDEO_SECONDS;
    card->child("progress").setScaleX(progress);
    if (progress >= 1)
        card->close();
    // A closed card, run out or skipped, is not posted again, which ends the chain.
    if (card->isOpen())
        SystemOverlay::post([this, card, start] { _play(card, start); });
}

} // namespace thornvale
