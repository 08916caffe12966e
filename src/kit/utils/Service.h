#pragma once

#include "kit/utils/Maths.h"
#include "platform/display/Container.h"

#include <iterator>

namespace thornvale {

/// What `Service::setClip` sets; a 0 leaves the property alone.
struct ClipValues {
    double x = 0;
    double y = 0;
    double scaleX = 0;
    double scaleY = 0;
    double alpha = 0;
    double height = 0;
    double width = 0;
    double rotation = 0;
};

/// Small operations on the display list, on data and on texts.
class Service {
public:
    /// Removes the children from an index on, but keeps the phone shell's layer and lifts it to the top.
    static void cleanContainer(Container& container, int firstIndex = 0);
    static void setClip(Node& clip, const ClipValues& values, Container* container = nullptr);
    /// The sum of the object's and its ancestors' positions, whatever their scale or rotation.
    static double x(const Node& object);
    static double y(const Node& object);

    /// The first direct child of a type, or null.
    template <class T>
    static T* findChild(const Container& container)
    {
        for (const Ref<Node>& child : container.children())
            if (T* found = child->as<T>())
                return found;
        return nullptr;
    }

    /// The nearest ancestor of a type, or null.
    template <class T>
    static T* findParent(const Node& object)
    {
        for (Container* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
            if (T* found = ancestor->as<T>())
                return found;
        return nullptr;
    }

    /// A vector of the same elements in a uniformly random order.
    template <class Range>
    static auto randomizeArray(const Range& array)
    {
        std::vector pool(std::begin(array), std::end(array));
        decltype(pool) result;
        while (!pool.empty()) {
            const auto picked = pool.begin() + Maths::randInt(pool.size());
            result.push_back(std::move(*picked));
            pool.erase(picked);
        }
        return result;
    }

    /// Plain data, a stored `Value` included, copies deeply by itself.
    template <class Data>
    static Data cloneObject(const Data& source)
    {
        return source;
    }

    /// A class is known by its symbol's name, so that of an object is the name of its symbol.
    static std::string formatObjectName(const Node& object) { return object.className(); }
    static std::string lowerCase(std::string text);
    /// 1000000 gives "1,000,000".
    static std::string formatUsCurrency(long long amount);
    /// The last two labels of the host that the game module came from; empty for a local file.
    static std::string getDomain();
};

} // namespace thornvale
