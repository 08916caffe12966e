#pragma once

#include "platform/display/Filter.h"
#include "platform/events/Object.h"

namespace thornvale {

class Canvas;
class Container;

/// Anything that can stand in the display list.
class Node : public Object {
public:
    double x() const { return _pose.x; }
    double y() const { return _pose.y; }
    double scaleX() const { return _pose.scaleX; }
    double scaleY() const { return _pose.scaleY; }
    /// Degrees clockwise, from -180 to 180.
    double rotation() const { return _pose.rotation; }
    double alpha() const { return _pose.alpha; }
    bool visible() const { return _visible; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y);
    void moveBy(double dx, double dy) { setPosition(x() + dx, y() + dy); }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    void setRotation(double degrees);
    /// Any value reads back as given; it is drawn held to 0..1.
    void setAlpha(double alpha);
    void setVisible(bool visible) { _visible = visible; }

    /// The size of the bounds in the parent's coordinates. Setting one sets the scale.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);

    /// Bounds come from declared shape bounds, hidden and transparent children included.
    Rect localBounds() const;
    Rect bounds() const { return matrix().apply(localBounds()); }
    Rect stageBounds() const { return stageMatrix().apply(localBounds()); }
    bool overlaps(const Node& other) const { return stageBounds().overlaps(other.stageBounds()); }
    /// Whether a stage point lies in the (turned) bounds of one of the shapes that make the node.
    bool covers(Point stagePoint) const;
    const Matrix& matrix() const { return _matrix; }
    Matrix stageMatrix() const;

    const ColorTransform& colorTransform() const { return _color; }
    void setColorTransform(const ColorTransform& color) { _color = color; }
    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> filters) { _filters = std::move(filters); }
    /// The node shows only where `mask`, a node elsewhere in the display list, would be drawn.
    void setMask(Node* mask);
    Ref<Node> mask() const { return _mask.lock(); }
    bool isMask() const { return _isMask; }
    /// Draws the node on whole device pixels, so that its cached bitmaps are copied, not resampled.
    bool cacheAsBitmap = false;

    /// Whether the pointer sees this node; if not, it goes through to what lies below.
    bool mouseEnabled = true;
    /// Whether the pointer turns into a hand over this node.
    bool buttonMode = false;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// The name of the node's symbol ("Ruby", "R12"), else that of its C++ class.
    virtual std::string className() const;

    Container* parent() const { return _parent; }
    bool onStage() const { return _onStage; }
    /// Leaves the parent, if there is one. The node stays valid until the end of the frame.
    void remove();

    template <class T>
    T* as()
    {
        return dynamic_cast<T*>(this);
    }
    virtual const Container* asContainer() const { return nullptr; }
    /// Gives the canvas what the node itself shows, without its children.
    virtual void paint(Canvas& /*canvas*/) const {}

    /// Everything that a timeline animates.
    struct Pose {
        double x = 0;
        double y = 0;
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double skew = 0;
        double alpha = 1;
    };

protected:
    virtual Rect _measure() const = 0;
    virtual bool _covers(Point local) const { return localBounds().contains(local); }
    virtual void _setOnStage(bool onStage);
    void _invalidateBounds();

private:
    friend class Container;
    friend class Clip;
    friend class Input;

    void _setPose(const Pose& pose);
    void _updateMatrix();

    Pose _pose;
    Matrix _matrix;
    mutable Rect _bounds;
    mutable bool _boundsKnown = false;
    bool _visible = true;
    bool _onStage = false;
    bool _isMask = false;
    bool _movedByCode = false;
    /// The node's place among the placements of its parent's timeline; -1 when code added it.
    int _placement = -1;
    Container* _parent = nullptr;
    std::weak_ptr<Node> _mask;
    ColorTransform _color;
    std::vector<Filter> _filters;
    std::string _name;
};

} // namespace thornvale
