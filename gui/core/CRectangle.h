// The integer rectangle of the interface: left, top, right, bottom, with right
// and bottom exclusive, laid out like a Windows RECT.
#pragma once

#include <cstdint>

#include "gui/core/CPos.h"
#include "port/basics/VyrWindowsTypes.h"

class CRectangle
{
public:
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    CRectangle() = default;
    CRectangle(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

    int32_t GetWidth() const;
    int32_t GetHeight() const;
    bool PtInRect(int32_t x, int32_t y) const;
    bool PtInRect(const CPos& pos) const { return PtInRect(pos.x, pos.y); }
    void GetCenterPosition(int* x, int* y) const;
    void Offset(int32_t dx, int32_t dy);
    // a + b held to the 32-bit range: script numbers reach its ends, and an edge must not wrap round.
    static int32_t SaturatingSum(int32_t a, int32_t b);

    operator RECT*() { return reinterpret_cast<RECT*>(this); }
    bool operator==(const RECT* other) const;
    bool operator==(const CRectangle& other) const = default;
    CRectangle& operator-(const RECT* other);
    // An exact match, so the pointer conversion above never competes.
    CRectangle& operator-(RECT* other) { return operator-(static_cast<const RECT*>(other)); }
};

static_assert(sizeof(CRectangle) == sizeof(RECT));
