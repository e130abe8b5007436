// The post-effect camera over the main camera.
#include "presentation/effects/CQelPostEffectCamera.h"

#include <algorithm>

#include "engine/RwRenderState.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/effects/QelInstancePostEffectSystem.h"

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

RwCamera* CQelPostEffectCamera::MainCameraBeginUpdate(float fElapsed)
{
    RwCamera* pCamera = CQelCamera::MainCameraBeginUpdate(fElapsed);
    if (pCamera == nullptr || (m_vecPostEffectSystem.empty() && m_vecLensFlare.empty()))
        return pCamera;
    RwRenderStateSet(rwRENDERSTATEZTESTENABLE, nullptr);
    RwRenderStateSet(rwRENDERSTATEZWRITEENABLE, nullptr);
    for (CQelPLEntity* pFlare : m_vecLensFlare)
        if (pFlare->IsVisible(0xFFFFFFFFu))
            pFlare->Render();
    // A system may end its effect while it draws: the walk runs over a copy.
    const std::vector<CQelInstancePostEffectSystem*> systems = m_vecPostEffectSystem;
    for (CQelInstancePostEffectSystem* pSystem : systems)
        if (pSystem->IsActive())
            pSystem->RenderPostEffect();
    RwRenderStateSet(rwRENDERSTATEZTESTENABLE, reinterpret_cast<void*>(std::uintptr_t{1}));
    RwRenderStateSet(rwRENDERSTATEZWRITEENABLE, reinterpret_cast<void*>(std::uintptr_t{1}));
    return pCamera;
}

void CQelPostEffectCamera::AttachPostEffectSystem(CQelInstancePostEffectSystem* pSystem)
{
    if (pSystem != nullptr)
        m_vecPostEffectSystem.push_back(pSystem);
}

void CQelPostEffectCamera::DetachPostEffectSystem(CQelInstancePostEffectSystem* pSystem)
{
    if (pSystem != nullptr)
        m_vecPostEffectSystem.erase(std::remove(m_vecPostEffectSystem.begin(), m_vecPostEffectSystem.end(), pSystem),
                                    m_vecPostEffectSystem.end());
}

void CQelPostEffectCamera::AttachLensFlare(CQelPLEntity* pFlare)
{
    if (pFlare != nullptr)
        m_vecLensFlare.push_back(pFlare);
}

void CQelPostEffectCamera::DetachLensFlare(CQelPLEntity* pFlare)
{
    if (pFlare != nullptr)
        m_vecLensFlare.erase(std::remove(m_vecLensFlare.begin(), m_vecLensFlare.end(), pFlare), m_vecLensFlare.end());
}
