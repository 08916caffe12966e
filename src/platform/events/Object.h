#pragma once

#include "platform/events/Handler.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace thornvale {

template <class T>
using Ref = std::shared_ptr<T>;
using Callback = std::function<void()>;

class Channel;
struct Listener;

/// The base of everything that sends or hears events. Build one with `make`, never directly.
///
/// Listeners run by falling priority, then in order of subscription. Subscribing twice is subscribing
/// once. A listener never keeps its owner alive and goes with it. One added during a send waits for the
/// next send; one removed during a send does not run.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second phase of construction. Each class hides this with an `init` of its own, taking the
    /// arguments of `make`, that calls its base's first. Virtual calls and `ref` work there.
    void init() {}

    /// `stage.listen(Event::KEY_DOWN, {this, &Prowler::_keyDown})`, or `&Keys::_keyDown` for a static.
    void listen(EventName type, Handler handler, int priority = 0);
    void unlisten(EventName type, Handler handler);
    bool hasListener(EventName type) const;
    void send(EventName type) { send(Event{type}); }
    void send(Event event);

    /// For diagnostics and leak tests.
    static int liveObjects();
    static int liveListeners();

    /// `function`, made safe to call later: it does nothing once this object is gone.
    Callback guard(Callback function);
    /// The same for a member function: `make<Delay>(45, 1, 0, 1, callback(&Character::_endRecover))`.
    template <class Self, class Result>
    Callback callback(Result (Self::*method)())
    {
        return guard([self = static_cast<Self*>(this), method] { (self->*method)(); });
    }

protected:
    /// Calls a member function on every frame from the next one on, on the display or not. Within a
    /// priority, static handlers run first and then each object's, the oldest object first: the order does
    /// not change when a pause drops and restores handlers.
    template <class Self, class Method>
    void onFrame(Method Self::*method, int priority = 0)
    {
        _onFrame({static_cast<Self*>(this), method}, priority);
    }
    template <class Self, class Method>
    void offFrame(Method Self::*method)
    {
        _offFrame({static_cast<Self*>(this), method});
    }

    /// While held, the object's frame handlers stay subscribed but do not run.
    void holdFrames(bool held) { _framesHeld = held; }
    bool framesHeld() const { return _framesHeld; }

    /// For what runs by itself: the object lives, owned or not, until it calls `letGo`.
    void keepAlive();
    void letGo();

private:
    friend class Channel;

    static void _onFrame(Handler handler, int priority);
    static void _offFrame(Handler handler);
    Channel* _channel(EventName type) const;

    std::vector<std::pair<EventName, std::unique_ptr<Channel>>> _channels;
    std::vector<Listener*> _subscriptions;
    std::uint64_t _serial;
    bool _framesHeld = false;
};

/// An owning reference to an object.
template <class T>
Ref<T> ref(T* object)
{
    return object ? std::static_pointer_cast<T>(object->shared_from_this()) : nullptr;
}

/// The per-frame event, for class-level services, and the end-of-frame release.
class Frames {
public:
    static void listen(Handler handler, int priority = 0);
    static void unlisten(Handler handler);
    /// Keeps an object alive until the end of the frame.
    static void retain(Ref<Object> object);

    /// Called by the runtime.
    static void send();
    static void release();
};

/// A type's name without its namespace.
std::string bareTypeName(const std::type_info& type);

/// Builds an object: allocates it, gives a clip the symbol named like its class (if there is one) with
/// its first-frame children, then calls `init(arguments...)`. It lives at least to the end of the frame.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments)
{
    if constexpr (requires { T::HAS_SYMBOL; }) {
        static const std::string name = bareTypeName(typeid(T));
        return T::template _build<T>(name, false, std::forward<Arguments>(arguments)...);
    } else {
        auto object = std::make_shared<T>();
        Frames::retain(object);
        object->init(std::forward<Arguments>(arguments)...);
        return object;
    }
}

} // namespace thornvale
