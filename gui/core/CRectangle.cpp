// Rectangle arithmetic of the interface.
#include "gui/core/CRectangle.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
// Departure [rect-arithmetic-saturates]: script sizes reach the full 32-bit range, so spans, centres
// and offsets are taken in 64 bits and held to it, where plain int arithmetic would overflow.
int32_t RectangleSpan(int32_t from, int32_t to)
{
    return int32_t(std::min<int64_t>(std::abs(int64_t(to) - int64_t(from)), INT32_MAX));
}
} // namespace

int32_t CRectangle::GetWidth() const
{
    return RectangleSpan(left, right);
}

int32_t CRectangle::GetHeight() const
{
    return RectangleSpan(top, bottom);
}

bool CRectangle::PtInRect(int32_t x, int32_t y) const
{
    return left <= x && x < right && top <= y && y < bottom;
}

void CRectangle::GetCenterPosition(int* x, int* y) const
{
    // The sum of the edges in 64 bits, halved and held to the range before it becomes an int.
    auto centre = [](int32_t a, int32_t b) {
        return int(std::clamp((double(a) + double(b)) * 0.5 + 0.5, double(INT32_MIN), double(INT32_MAX)));
    };
    if (x)
        *x = centre(left, right);
    if (y)
        *y = centre(top, bottom);
}

void CRectangle::Offset(int32_t dx, int32_t dy)
{
    left = SaturatingSum(left, dx);
    right = SaturatingSum(right, dx);
    top = SaturatingSum(top, dy);
    bottom = SaturatingSum(bottom, dy);
}

int32_t CRectangle::SaturatingSum(int32_t a, int32_t b)
{
    return int32_t(std::clamp<int64_t>(int64_t(a) + b, INT32_MIN, INT32_MAX));
}

bool CRectangle::operator==(const RECT* other) const
{
    return other && left == other->left && top == other->top && right == other->right && bottom == other->bottom;
}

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
