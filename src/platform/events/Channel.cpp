/*
 * Holds the listeners of an event and runs them by priority, then rank, then order of
 * subscription. Adding appends and cancelling only nulls the listener's channel, so neither
 * disturbs a send that is walking the list. The sorting and sweeping happen in _tidy, which does
 * nothing while a send is running.
 */
#include "platform/events/Channel.h"

#include "platform/events/Object.h"

#include <algorithm>

namespace thornvale {
namespace {

constinit int listenerCount = 0;

} // namespace

Channel::~Channel()
{
    // Owners hold raw pointers to these listeners, which would dangle if they were not cancelled
    // here.
    for (const auto& listener : _listeners)
        if (listener->channel)
            cancel(*listener);
}

void Channel::add(const Handler& handler, int priority)
{
    if (_find(handler))
        return;
    // An event that is rarely sent would otherwise collect the listeners of every object long gone.
    if (_listeners.size() > 2 * _live + 16)
        _tidy();
    Object* owner = handler.owner();
    // Rank 0 puts static handlers ahead of objects on the frame channel; elsewhere each rank is 0
    // and subscription order decides.
    const std::uint64_t rank = owner && _kind == Kind::frame ? owner->_serial : 0;
    _listeners.push_back(std::make_unique<Listener>(Listener{handler, priority, rank, this}));
    if (owner)
        owner->_subscriptions.push_back(_listeners.back().get());
    ++_live;
    ++listenerCount;
}

void Channel::remove(const Handler& handler)
{
    if (Listener* listener = _find(handler))
        cancel(*listener);
}

void Channel::cancel(Listener& listener)
{
    if (Object* owner = listener.handler.owner())
        std::erase(owner->_subscriptions, &listener);
    // The count is reached through the listener's channel, so this must come before the pointer is
    // nulled.
    --listener.channel->_live;
    --listenerCount;
    listener.channel = nullptr;
}

int Channel::liveListeners()
{
    return listenerCount;
}

void Channel::send(const Event& event)
{
    _tidy();
    ++_sending;
    // The count is fixed up front, so listeners added by a handler wait for the next send.
    // Indexing survives the vector growing meanwhile.
    for (std::size_t index = 0, count = _listeners.size(); index < count; ++index) {
        const Listener& listener = *_listeners[index];
        if (!listener.channel)
            continue;
        Object* owner = listener.handler.owner();
        if (owner && _kind == Kind::frame && owner->_framesHeld)
            continue;
        // The handler may drop the last reference to its own owner.
        const Ref<Object> held = owner ? owner->weak_from_this().lock() : nullptr;
        // An owner already being destroyed can no longer be locked, and its handler is skipped.
        if (held || !owner)
            listener.handler(event);
    }
    --_sending;
}

Listener* Channel::_find(const Handler& handler) const
{
    const auto search = [&](const auto& listeners) -> Listener* {
        for (const auto& listener : listeners)
            if (listener->channel == this && listener->handler == handler)
                return &*listener;
        return nullptr;
    };
    // An object has few subscriptions, where a channel may have hundreds.
    return handler.owner() ? search(handler.owner()->_subscriptions) : search(_listeners);
}

void Channel::_tidy()
{
    if (_sending > 0)
        return;
    const auto runsEarlier = [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority > b->priority : a->rank < b->rank;
    };
    // Inserts each newcomer after its equals, which keeps subscription order: with priorities 5
    // and 0 sorted, a new 0 goes last and a new 3 goes between them.
    for (auto next = _listeners.begin() + static_cast<std::ptrdiff_t>(_sorted); next != _listeners.end();
         ++next)
        std::rotate(std::upper_bound(_listeners.begin(), next, *next, runsEarlier), next, next + 1);
    if (_listeners.size() != _live)
        std::erase_if(_listeners, [](const auto& listener) { return !listener->channel; });
    _sorted = _listeners.size();
}

} // namespace thornvale
