// Rectangle arithmetic of the interface.
#include "gui/CRectangle.h"

#include <cstdlib>

// Measures, tests and moves a rectangle held as four edges. Sizes are absolute, so swapped edges
// still give a positive width, but the hit test takes the edges as they stand and finds no point
// in such a rectangle.
int32_t CRectangle::GetWidth() const
{
    return std::abs(right - left);
}

int32_t CRectangle::GetHeight() const
{
    return std::abs(bottom - top);
}

// Left and top are inside, right and bottom outside: with left 10 and right 20, x = 10 hits and x
// = 20 misses, so adjoining rectangles never share a point.
bool CRectangle::PtInRect(int32_t x, int32_t y) const
{
    return left <= x && x < right && top <= y && y < bottom;
}

void CRectangle::GetCenterPosition(int* x, int* y) const
{
    if (x)
        *x = int(float(left + right) * 0.5f + 0.5f);
    if (y)
        *y = int(float(top + bottom) * 0.5f + 0.5f);
}

void CRectangle::Offset(int32_t dx, int32_t dy)
{
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

// A null argument compares as unequal.
bool CRectangle::operator==(const RECT* other) const
{
    return other && left == other->left && top == other->top && right == other->right && bottom == other->bottom;
}

// Subtracts edge by edge in place, so the left operand itself changes; null leaves it as it was.
CRectangle& CRectangle::operator-(const RECT* other)
{
    if (other) {
        left -= other->left;
        top -= other->top;
        right -= other->right;
        bottom -= other->bottom;
    }
    return *this;
}
