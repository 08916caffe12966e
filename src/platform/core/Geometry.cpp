/*
 * Tests and combines rectangles and does the arithmetic of affine transforms. The tests count
 * edges as inside, while an intersection needs a real area.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace thornvale {

bool Rect::contains(Point point) const
{
    return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
}

bool Rect::overlaps(const Rect& other) const
{
    return x <= other.right() && other.x <= right() && y <= other.bottom() && other.y <= bottom() &&
           !empty() && !other.empty();
}

Rect Rect::united(const Rect& other) const
{
    // An empty rectangle must not pull the union towards its own position: Container::_measure
    // starts from one at the origin.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    // Rectangles that only touch give an empty result: x from 0 to 10 and x from 10 to 15 have a
    // common width of 0.
    return common.width > 0 && common.height > 0 ? common : Rect{};
}

Rect Matrix::apply(const Rect& rect) const
{
    const Point corner = apply(Point{rect.x, rect.y});
    // A negative product moves the left or top edge: with a = -2, c = 0 and a width of 10, the box
    // starts 20 further left and is 20 wide.
    const double ax = a * rect.width, cx = c * rect.height, by = b * rect.width, dy = d * rect.height;
    return {corner.x + std::min(ax, 0.0) + std::min(cx, 0.0),
            corner.y + std::min(by, 0.0) + std::min(dy, 0.0), std::abs(ax) + std::abs(cx),
            std::abs(by) + std::abs(dy)};
}

Matrix Matrix::operator*(const Matrix& inner) const
{
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const
{
    // Callers check invertible() first, since a determinant of 0 leaves nothing to divide by.
    const double k = 1 / (a * d - b * c);
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace thornvale
