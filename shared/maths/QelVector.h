// The plain three-float vector of the shared game rules (y is up).
#pragma once

class CQelVector
{
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr CQelVector() = default;
    constexpr CQelVector(float fx, float fy, float fz) : x(fx), y(fy), z(fz) {}

    static const CQelVector UNIT_Y;
    static const CQelVector UNIT_MINUS_Y;
};

inline constexpr CQelVector CQelVector::UNIT_Y{0.0f, 1.0f, 0.0f};
inline constexpr CQelVector CQelVector::UNIT_MINUS_Y{0.0f, -1.0f, 0.0f};
