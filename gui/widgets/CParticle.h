// One live 2-D particle: a copy of the emitter's surface that moves, spins,
// changes colour and dies.
#pragma once

#include <cstdint>

#include "engine/types/RwV2d.h"
#include "gui/core/CSurface.h"

namespace gui {
// Script values reach pixel positions: out-of-range or NaN floats are kept to
// what an int holds with room to add to.
inline int ParticleFloatToInt(float value)
{
    constexpr float kLimit = float(1 << 29);
    if (!(value == value))
        return 0;
    return int(value < -kLimit ? -kLimit : value > kLimit ? kLimit : value);
}

class CParticle
{
public:
    CParticle() = default;
    CParticle(RwV2d& position, RwV2d& direction, float life, float speed, float spin, float scale, unsigned char red,
              unsigned char green, unsigned char blue, unsigned char alpha, CSurface surface);
    virtual ~CParticle() = default;
    CParticle(const CParticle&) = default;
    CParticle& operator=(const CParticle&) = default;

    void Update(float elapsed);
    void PlaceRect();

    float m_fLife = 0.0f;
    float m_fAge = 0.0f;
    RwV2d m_Position{0.0f, 0.0f};
    RwV2d m_Velocity{0.0f, 0.0f};
    CSurface m_Surface;
    unsigned char m_aBirthColor[4] = {255, 255, 255, 255};
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    float m_fSpin = 0.0f;
    float m_fScale = 1.0f;
    bool m_bDead = false;
};
} // namespace gui
