// The post-effect camera over the main camera.
#include "presentation/effects/CQelPostEffectCamera.h"

CQelPostEffectCamera::CQelPostEffectCamera()
{
    m_pInstance = this;
    m_byPEFilters = 0;
}

CQelPostEffectCamera::~CQelPostEffectCamera()
{
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

RwCamera* CQelPostEffectCamera::Create(int width, int height, int zBuffer, float nearClip, float farClip)
{
    m_iScreenWidth = width;
    m_iScreenHeight = height;
    return CQelCamera::Create(width, height, zBuffer, nearClip, farClip);
}

void CQelPostEffectCamera::SetCameraSize(RwRect* rect)
{
    if (rect) {
        m_iScreenWidth = rect->w;
        m_iScreenHeight = rect->h;
    }
    CQelCamera::SetCameraSize(rect);
}

void CQelPostEffectCamera::GetScreenSize(float& width, float& height) const
{
    width = static_cast<float>(m_iScreenWidth);
    height = static_cast<float>(m_iScreenHeight);
}
