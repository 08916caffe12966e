#pragma once

#include "platform/phone/AdNetwork.h"

namespace thornvale {

/// A phone's network of video advertisements. It reports between frames, never inside a call.
class VideoNetwork {
public:
    enum class Report { started, completed };
    using Listener = std::function<void(Report)>;

    /// The network of this build.
    static VideoNetwork& instance();

    virtual ~VideoNetwork() = default;
    virtual bool supported() const = 0;
    virtual void initialize(const AdNetwork::Id& gameId, Listener listener) = 0;
    virtual bool ready() const = 0;
    /// Always ends in `completed`, whether the video is watched, skipped or fails to play.
    virtual void show() = 0;
};

} // namespace thornvale
