#pragma once

#include "platform/display/Node.h"

#include <string_view>

namespace thornvale {

/// A node that owns other nodes and draws them in order, the last on top.
class Container : public Node {
public:
    ~Container() override;

    /// Moving a node here from another parent sends it REMOVED, then ADDED; a child is only reordered.
    void addChild(Node& child) { addChildAt(child, numChildren()); }
    void addChildAt(Node& child, int index);
    template <class T>
    T& addChild(const Ref<T>& child)
    {
        addChild(*child);
        return *child;
    }
    /// Does nothing if the node is not a child.
    void removeChild(Node& child);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Copy this before a loop that may add or remove children.
    const std::vector<Ref<Node>>& children() const { return _children; }
    /// -1 if the node is not a child.
    int indexOf(const Node& child) const;
    /// Whether the node is this one or a descendant.
    bool contains(const Node& node) const;

    /// The child of that name, also inside the symbol's groups; null if there is none of the type.
    template <class T = Node>
    T* find(std::string_view name) const
    {
        return dynamic_cast<T*>(_find(name));
    }
    /// A child that the drawing must have: without it the asset is faulty.
    template <class T = Node>
    T& child(std::string_view name) const
    {
        T* found = find<T>(name);
        if (!found)
            _lacks(name, typeid(T));
        return *found;
    }
    template <class T = Node>
    T& childAt(int index) const
    {
        T* found = index >= 0 && index < numChildren() ? dynamic_cast<T*>(_children[index].get()) : nullptr;
        if (!found)
            _lacks("#" + std::to_string(index), typeid(T));
        return *found;
    }

    /// When false, the container takes the pointer events of all its descendants as its own.
    bool mouseChildren = true;

    const Container* asContainer() const override { return this; }

protected:
    Rect _measure() const override;
    bool _covers(Point local) const override;
    void _setOnStage(bool onStage) override;
    /// Whether the container is only a part of its parent's drawing, whose names it shares.
    virtual bool _isGroup() const { return false; }
    /// Where the container was defined, for messages.
    virtual std::string _origin() const { return className(); }

private:
    friend class Clip;

    void _attach(Node& child, int index);
    Node* _find(std::string_view name) const;
    [[noreturn]] void _lacks(std::string_view name, const std::type_info& type) const;

    std::vector<Ref<Node>> _children;
};

} // namespace thornvale
