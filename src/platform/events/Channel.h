#pragma once

#include "platform/events/Handler.h"

#include <memory>
#include <vector>

namespace thornvale {

class Channel;

struct Listener {
    Handler handler;
    int priority;
    /// Orders listeners of equal priority, the lowest first.
    std::uint64_t rank;
    /// Null once the listener is cancelled.
    Channel* channel;
};

/// The listeners of one event on one object, in the order in which they run.
class Channel {
public:
    /// The frame's channel also orders by the owners' age, and skips owners that hold their frames.
    enum class Kind { event, frame };

    explicit Channel(Kind kind = Kind::event) : _kind(kind) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    void add(const Handler& handler, int priority);
    void remove(const Handler& handler);
    void send(const Event& event);
    bool empty() const { return _live == 0; }

    static void cancel(Listener& listener);
    static int liveListeners();

private:
    Listener* _find(const Handler& handler) const;
    void _tidy();

    Kind _kind;
    std::vector<std::unique_ptr<Listener>> _listeners;
    /// Listeners from this index on are newcomers, not yet sorted in: a send may be walking the others.
    std::size_t _sorted = 0;
    std::size_t _live = 0;
    int _sending = 0;
};

} // namespace thornvale
