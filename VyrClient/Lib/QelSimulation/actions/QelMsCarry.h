// The move rules take whole milliseconds; what a frame leaves over is carried
// to the next one, so that the distance covered over time is exact.
#pragma once
#include <cstdint>

class CQelMsCarry
{
public:
    std::uint32_t Take(float seconds)
    {
        const float ms = seconds * 1000.0f + m_fCarry;
        const auto whole = static_cast<std::uint32_t>(ms);
        m_fCarry = ms - static_cast<float>(whole);
        return whole;
    }

private:
    float m_fCarry = 0.0f;
};
