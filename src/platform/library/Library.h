#pragma once

#include "platform/display/Clip.h"
#include "platform/library/Parameters.h"

namespace thornvale {

/// A C++ class that symbols can name. `behaviour<T>()` makes the entry.
struct Behaviour {
    std::string name;
    Ref<Clip> (*allocate)();
    void (*init)(Clip&);
    ParameterTable parameters;
};

/// The entry of a class with an `init()`. A class that takes placement parameters lists them:
///
///     static void describe(Parameters<Gate>& parameters)
///     {
///         parameters.add("openingHeight", &Gate::openingHeight);
///     }
template <class T>
Behaviour behaviour()
{
    Behaviour entry{bareTypeName(typeid(T)),
                    []() -> Ref<Clip> { return std::make_shared<T>(); },
                    [](Clip& clip) { static_cast<T&>(clip).init(); },
                    {}};
    if constexpr (requires { &T::describe; })
        describeInto(entry.parameters, &T::describe);
    return entry;
}

/// Every symbol of the program, by name: the shapes and clips of the asset files (docs/assets.md).
class Library {
public:
    /// Reads the shipped asset files, once.
    static void load();
    /// Add the symbols of one more file, given as text; `file` names it in messages.
    static void addShapes(const std::string& svg, const std::string& file);
    static void addClips(const std::string& xml, const std::string& file);
    static void define(std::initializer_list<Behaviour> behaviours);
    /// A clip is read when it is first asked for. This reads them all, and also finds unknown classes and
    /// unknown or ill-typed parameters.
    static void check();
    /// The same in small steps, for the time between frames: nothing happens before `beginCheck`, and
    /// `checkSome` is false when there is no more to do.
    static void beginCheck();
    static bool checkSome();

    static bool has(std::string_view symbol);
    static std::vector<std::string> symbols();
    /// A new clip of a symbol, with the class that the symbol names. A shape comes as a one-frame clip.
    static Ref<Clip> create(std::string_view symbol);
    /// A symbol's frame count, without building it.
    static int totalFrames(std::string_view symbol);

    /// Builds every symbol as a plain clip from now on, for tools that only look.
    static void ignoreClasses();
    /// A fault raises FatalError, unless `handler` is set: then it is told and the library goes on.
    static void onFault(std::function<void(const std::string&)> handler);
    static void fault(const std::string& message);
    [[noreturn]] static void wrongClass(const Clip& clip, const std::type_info& wanted);
};

/// `create<Item>("Ruby")`: a new clip of a symbol whose class is, or derives from, `T`.
template <class T = Clip>
Ref<T> create(std::string_view symbol)
{
    const Ref<Clip> clip = Library::create(symbol);
    Ref<T> typed = std::dynamic_pointer_cast<T>(clip);
    if (!typed)
        Library::wrongClass(*clip, typeid(T));
    return typed;
}

} // namespace thornvale
