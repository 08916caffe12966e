/*
 * Keeps a node's pose and the matrix built from it in step, and derives bounds, hit tests and
 * stage placement from them. Local bounds are measured on demand and cached. They do not depend on
 * the node's own matrix, so a move, scale or turn invalidates the parent's cache and not the
 * node's.
 */
#include "platform/display/Node.h"

#include "platform/display/Container.h"

#include <cmath>

namespace thornvale {
namespace {

double wrapped(double degrees)
{
    // std::remainder goes to the nearest whole turn, so 270 becomes -90, while 180 and -180 both
    // stay as given.
    return std::abs(degrees) <= 180 ? degrees : std::remainder(degrees, 360.0);
}

} // namespace

void Node::setPosition(double x, double y)
{
    // A move touches only the translation, so the matrix needs no rebuild.
    _matrix.tx = _pose.x = x;
    _matrix.ty = _pose.y = y;
    _movedByCode = true;
    if (_parent)
        _parent->_invalidateBounds();
}

void Node::setScale(double scaleX, double scaleY)
{
    _pose.scaleX = scaleX;
    _pose.scaleY = scaleY;
    _movedByCode = true;
    _updateMatrix();
}

void Node::setRotation(double degrees)
{
    _pose.rotation = wrapped(degrees);
    _movedByCode = true;
    _updateMatrix();
}

void Node::setAlpha(double alpha)
{
    _pose.alpha = alpha;
    _movedByCode = true;
}

void Node::setWidth(double width)
{
    // A node with no natural width has no scale that would fit, so it is left alone. Otherwise the
    // sign is kept: natural width 50, scale -1 and a width of 100 give -2, still mirrored.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(std::copysign(width / natural, scaleX()));
}

void Node::setHeight(double height)
{
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(std::copysign(height / natural, scaleY()));
}

Rect Node::localBounds() const
{
    if (!_boundsKnown) {
        _bounds = _measure();
        _boundsKnown = true;
    }
    return _bounds;
}

bool Node::covers(Point stagePoint) const
{
    const Matrix toStage = stageMatrix();
    // A node scaled to zero has no inverse and covers nothing.
    return toStage.invertible() && _covers(toStage.inverted().apply(stagePoint));
}

Matrix Node::stageMatrix() const
{
    Matrix result = _matrix;
    // Each ancestor multiplies from the left, so the node's own matrix acts on a point first.
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent)
        result = ancestor->_matrix * result;
    return result;
}

void Node::setMask(Node* mask)
{
    // The old flag is cleared before the new one is set, so setting the same mask again leaves it
    // flagged.
    if (const Ref<Node> old = _mask.lock())
        old->_isMask = false;
    _mask = ref(mask);
    if (mask)
        mask->_isMask = true;
}

std::string Node::className() const
{
    return bareTypeName(typeid(*this));
}

void Node::remove()
{
    if (_parent)
        _parent->removeChild(*this);
}

void Node::_setOnStage(bool onStage)
{
    _onStage = onStage;
    send(onStage ? Event::ADDED : Event::REMOVED);
}

void Node::_invalidateBounds()
{
    // A node with unknown bounds has no ancestor that relies on them.
    for (Node* node = this; node && node->_boundsKnown; node = node->_parent)
        node->_boundsKnown = false;
}

// Unlike the public setters, this leaves _movedByCode as it was.
void Node::_setPose(const Pose& pose)
{
    _pose = pose;
    _pose.rotation = wrapped(pose.rotation);
    _updateMatrix();
}

void Node::_updateMatrix()
{
    _matrix = {_pose.scaleX, 0, 0, _pose.scaleY, _pose.x, _pose.y};
    if (_pose.skew != 0)
        _matrix.c = -std::tan(_pose.skew * RADIANS_PER_DEGREE) * _pose.scaleY;
    if (_pose.rotation != 0) {
        const double cos = std::cos(_pose.rotation * RADIANS_PER_DEGREE);
        const double sin = std::sin(_pose.rotation * RADIANS_PER_DEGREE);
        const Matrix flat = _matrix;
        // The turn is about the node's own origin, so the translation comes straight from the
        // pose.
        _matrix = {cos * flat.a, sin * flat.a, cos * flat.c - sin * flat.d, sin * flat.c + cos * flat.d,
                   _pose.x,      _pose.y};
    }
    if (_parent)
        _parent->_invalidateBounds();
}

} // namespace thornvale
