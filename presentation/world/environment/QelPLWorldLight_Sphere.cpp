// CQelPLWorldLight_Sphere: its blend by the distance from its centre.
#include "presentation/world/environment/QelPLWorldLight_Sphere.h"

#include "presentation/world/environment/QelWorldLightColor.h"

int CQelPLWorldLight_Sphere::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam == nullptr)
        return 1;
    const auto* pLight = static_cast<const SPLWorldLightCreateParam*>(pParam);
    SetPosition(pParam->pPos);
    SetRadius(pLight->fRadius);
    SetColor(pLight->sColor.red, pLight->sColor.green, pLight->sColor.blue);
    return 1;
}

bool CQelPLWorldLight_Sphere::GetWorldLightColorf(const RwV3d* pPos, RwRGBAReal* pOut, void* pBase) const
{
    float d = 0.0f;
    if (pOut == nullptr || !IsIn(pPos, &d))
        return false;
    const RwRGBAReal base = pBase != nullptr ? *static_cast<const RwRGBAReal*>(pBase) : RwRGBAReal{0, 0, 0, 0};
    // A sphere of no size holds only its centre, which takes its own colour.
    const float t = m_fRadius > 0.0f ? d / m_fRadius : 0.0f;
    // The alpha of the colour so far stays as it was.
    const float alpha = pOut->alpha;
    *pOut = QelWorldLightMix(m_Color, base, t);
    pOut->alpha = alpha;
    return true;
}
