/*
 * Packs a member or static function into one copyable, comparable value without allocating. The
 * constructor stores the function pointer's bytes and picks a template instance that knows the
 * real types; calling the handler goes through that instance, which restores the pointer. The
 * owner is a raw pointer, so the caller must make sure that it is still alive.
 */
#pragma once

#include "platform/events/Event.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace thornvale {

/// What a listener calls: an object with one of its member functions, or a static function. Either
/// takes a `const Event&` or nothing. Handlers made from the same object and function are equal.
class Handler {
public:
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(Owner* owner, Method method)
        : _owner(owner), _call(&_callMethod<Owner, Method>)
    {
        static_assert(sizeof method <= sizeof _function);
        std::memcpy(_function.data(), &method, sizeof method);
    }

    template <class Result, class... Parameter>
    Handler(Result (*function)(Parameter...)) : _call(&_callFunction<decltype(function)>)
    {
        std::memcpy(_function.data(), &function, sizeof function);
    }

    Object* owner() const { return _owner; }
    void operator()(const Event& event) const { _call(*this, event); }
    bool operator==(const Handler& other) const
    {
        // Comparing whole arrays works because _function starts zeroed: a pointer shorter than the
        // array leaves the rest at zero.
        return _owner == other._owner && _function == other._function;
    }

private:
    template <class Owner, class Method>
    static void _callMethod(const Handler& handler, const Event& event)
    {
        Method method;
        std::memcpy(&method, handler._function.data(), sizeof method);
        auto* owner = static_cast<Owner*>(handler._owner);
        // Decided at compile time, so a method without parameters never has to accept an event.
        if constexpr (std::is_invocable_v<Method, Owner*, const Event&>)
            (owner->*method)(event);
        else
            (owner->*method)();
    }

    template <class Function>
    static void _callFunction(const Handler& handler, const Event& event)
    {
        Function function;
        std::memcpy(&function, handler._function.data(), sizeof function);
        if constexpr (std::is_invocable_v<Function, const Event&>)
            function(event);
        else
            function();
    }

    // Stays null for a static function.
    Object* _owner = nullptr;
    std::array<std::uintptr_t, 2> _function{};
    void (*_call)(const Handler&, const Event&);
};

} // namespace thornvale
