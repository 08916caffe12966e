#pragma once

#include "platform/events/Object.h"
#include "platform/phone/VideoNetwork.h"

namespace thornvale {

class AdCard;

/// Stands in for the video network, with a card that runs for a few seconds unless it is skipped. It
/// contacts nobody.
class StandInVideoNetwork : public VideoNetwork {
public:
    static constexpr double VIDEO_SECONDS = 5;

    static StandInVideoNetwork& instance();

    bool supported() const override { return deviceSupported; }
    void initialize(const AdNetwork::Id& gameId, Listener listener) override;
    bool ready() const override { return _hasGameId && !showsVideo(); }
    void show() override;

    bool showsVideo() const;

    bool deviceSupported = true;
    /// Makes a video that was ready fail to play.
    bool failing = false;

private:
    void _play(const Ref<AdCard>& card, double start);

    Listener _listener = [](Report) {};
    bool _hasGameId = false;
    Ref<AdCard> _card;
};

} // namespace thornvale
