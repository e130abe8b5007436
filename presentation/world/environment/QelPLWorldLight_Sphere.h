// CQelPLWorldLight_Sphere: a world light volume that blends its colour into
// the colour so far, fully at its centre and not at all at its rim.
#pragma once

#include "presentation/world/environment/QelPLWorldLightParam.h"
#include "presentation/world/environment/QelPLWorldLight_Base.h"

class CQelPLWorldLight_Sphere : public CQelPLWorldLight_Base
{
public:
    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override {}
    int GetWorldLightType() const override { return 1; }
    bool GetWorldLightColorf(const RwV3d* pPos, RwRGBAReal* pOut, void* pBase) const override;
    void SetVision(int) override {}
};
