/*
 * Holds the rectangle and transform calculations that are too long to sit inline in the header.
 */
#include "stage/base/Types.h"

#include <algorithm>

namespace stage {

Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect AffineTransform::apply(const Rect& r) const {
    // Rotation or a negative scale can make any corner the extreme one, so all four are
    // transformed before taking minima and maxima.
    Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())),
                       apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // A node scaled to zero has no inverse; map everything to its origin rather than to NaN.
    if (det == 0) return AffineTransform(0, 0, 0, 0, 0, 0);
    // The translation is undone as well: scale 2 with tx 10 has det 4, giving a = 0.25 * 2 = 0.5
    // and tx = 0.25 * -20 = -5, so x = 10 maps back to 0.
    float id = 1 / det;
    return AffineTransform(id * d, -id * b, -id * c, id * a, id * (c * ty - d * tx),
                           id * (b * tx - a * ty));
}

}  // namespace stage
