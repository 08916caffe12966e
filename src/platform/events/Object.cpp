/*
 * Ties objects to their event channels and runs the per-frame services. An object owns the
 * channels it sends on and keeps raw pointers to its subscriptions on other channels, so either
 * side can go first and still detach from the other. The shared state holds the frame channel, the
 * objects retained until release and those that keep themselves alive.
 */
#include "platform/events/Object.h"

#include "platform/events/Channel.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace thornvale {
namespace {

struct State {
    Channel frame{Channel::Kind::frame};
    std::vector<Ref<Object>> retained;
    std::vector<Ref<Object>> selfRunning;
};

/// Never destroyed: objects in other statics may still unsubscribe while the program ends.
State& state()
{
    static State& instance = *new State;
    return instance;
}

constinit int objectCount = 0;
constinit std::uint64_t lastSerial = 0;

} // namespace

// Serials start at 1 and rise with each object, so they record age and leave 0 free for static
// handlers.
Object::Object() : _serial(++lastSerial)
{
    ++objectCount;
}

Object::~Object()
{
    // Each cancel erases its entry from _subscriptions, which ends the loop. It must empty before
    // the members go: _channels is destroyed after _subscriptions, and an object listening to
    // itself would otherwise be reached through a dead list.
    while (!_subscriptions.empty())
        Channel::cancel(*_subscriptions.back());
    --objectCount;
}

void Object::listen(EventName type, Handler handler, int priority)
{
    Channel* channel = _channel(type);
    // Channels are created on first listen and held by pointer, so a new type added during a send
    // does not move the channel that is sending.
    if (!channel)
        channel = _channels.emplace_back(type, std::make_unique<Channel>()).second.get();
    channel->add(handler, priority);
}

void Object::unlisten(EventName type, Handler handler)
{
    if (Channel* channel = _channel(type))
        channel->remove(handler);
}

bool Object::hasListener(EventName type) const
{
    const Channel* channel = _channel(type);
    return channel && !channel->empty();
}

void Object::send(Event event)
{
    Channel* channel = _channel(event.type);
    if (!channel)
        return;
    if (!event.target)
        event.target = this;
    // A handler may drop the last outside reference to this object, and its channels would go with
    // it in the middle of the send.
    const Ref<Object> held = weak_from_this().lock();
    channel->send(event);
}

int Object::liveObjects()
{
    return objectCount;
}

int Object::liveListeners()
{
    return Channel::liveListeners();
}

Callback Object::guard(Callback function)
{
    // Captures a weak reference, so a stored callback does not prolong the object's life; it is
    // held only while the function runs.
    return [self = weak_from_this(), function = std::move(function)] {
        if (const Ref<Object> held = self.lock())
            function();
    };
}

void Object::keepAlive()
{
    auto& running = state().selfRunning;
    if (const Ref<Object> self = shared_from_this(); std::ranges::find(running, self) == running.end())
        running.push_back(self);
}

void Object::letGo()
{
    // Passing the reference to the retained list lets the calling method finish on a live object.
    // Without an earlier keepAlive, nothing is erased and nothing retained.
    const Ref<Object> self = shared_from_this();
    if (std::erase(state().selfRunning, self) > 0)
        Frames::retain(self);
}

void Object::_onFrame(Handler handler, int priority)
{
    Frames::listen(handler, priority);
}

void Object::_offFrame(Handler handler)
{
    Frames::unlisten(handler);
}

Channel* Object::_channel(EventName type) const
{
    for (const auto& [name, channel] : _channels)
        if (name == type)
            return channel.get();
    return nullptr;
}

void Frames::listen(Handler handler, int priority)
{
    state().frame.add(handler, priority);
}

void Frames::unlisten(Handler handler)
{
    state().frame.remove(handler);
}

void Frames::retain(Ref<Object> object)
{
    state().retained.push_back(std::move(object));
}

void Frames::send()
{
    static constexpr Event ENTER_FRAME{"enterFrame"};
    state().frame.send(ENTER_FRAME);
}

void Frames::release()
{
    // One at a time: a destructor may retain something else.
    for (auto& retained = state().retained; !retained.empty();) {
        // The entry is popped before `last` leaves scope, so a destructor that retains something
        // pushes onto a consistent list, and the loop releases that too.
        const Ref<Object> last = std::move(retained.back());
        retained.pop_back();
    }
}

std::string bareTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // "thornvale::Stage" becomes "Stage". Without a colon, rfind gives npos, which wraps to 0 when
    // 1 is added and keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace thornvale
