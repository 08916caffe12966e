#pragma once

namespace thornvale {

struct Point {
    double x = 0;
    double y = 0;
};

/// An axis-aligned rectangle. One without width and height is empty: it holds and touches nothing.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 && height <= 0; }
    bool contains(Point point) const;
    /// Rectangles that share only an edge overlap too.
    bool overlaps(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect grown(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding box of the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// The transform that applies `inner` first and then this one.
    Matrix operator*(const Matrix& inner) const;
    bool invertible() const { return a * d != b * c; }
    Matrix inverted() const;
};

constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180;

} // namespace thornvale
