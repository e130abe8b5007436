// The integer point of the interface.
#pragma once

#include <cstdint>

struct CPos {
    int32_t x = 0;
    int32_t y = 0;

    CPos() = default;
    CPos(int32_t px, int32_t py) : x(px), y(py) {}

    CPos operator+(const CPos& other) const { return CPos(x + other.x, y + other.y); }
    bool operator==(const CPos& other) const = default;
};
