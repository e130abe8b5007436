// CQelPLWorldLight_Base: the volumes' shared place, radius and colour.
#include "presentation/world/environment/QelPLWorldLight_Base.h"

#include <cmath>

#include "presentation/core/QelPLEntityType.h"

// Keeps the colour as floats while taking and giving it as bytes, and supplies the sphere test
// that the base IsIn forwards to and the box kind narrows.
CQelPLWorldLight_Base::CQelPLWorldLight_Base()
{
    m_uiClassType = PLENTITY_WORLD_LIGHT;
    m_uiLayer = 1;
    m_uiFlags = 0x71;
}

void CQelPLWorldLight_Base::SetPosition(const RwV3d* pPos)
{
    if (pPos != nullptr)
        m_vPos = *pPos;
}

void CQelPLWorldLight_Base::SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_Color = {byRed / 255.0f, byGreen / 255.0f, byBlue / 255.0f, 1.0f};
}

void CQelPLWorldLight_Base::SetColorf(float fRed, float fGreen, float fBlue)
{
    // Alpha is left as it is, whereas SetColor puts it back to 1.
    m_Color.red = fRed;
    m_Color.green = fGreen;
    m_Color.blue = fBlue;
}

RwRGBA CQelPLWorldLight_Base::GetColor() const
{
    // Adding 0.5 rounds to nearest, so 128 set through SetColor is held as about 0.502 and comes
    // back as 128. Components must lie within 0 to 1 to fit a byte.
    auto byte = [](float c) { return static_cast<unsigned char>(c * 255.0f + 0.5f); };
    return {byte(m_Color.red), byte(m_Color.green), byte(m_Color.blue), byte(m_Color.alpha)};
}

bool CQelPLWorldLight_Base::IsInSphere(const RwV3d* pPos, float* pDist) const
{
    if (pPos == nullptr)
        return false;
    const float dx = m_vPos.x - pPos->x, dy = m_vPos.y - pPos->y, dz = m_vPos.z - pPos->z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d > m_fRadius)
        return false;
    // The distance is written on a hit only; a miss leaves *pDist untouched.
    if (pDist != nullptr)
        *pDist = d;
    return true;
}
