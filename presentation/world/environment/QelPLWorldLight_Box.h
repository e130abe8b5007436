// CQelPLWorldLight_Box: a turned box whose colour replaces the world light of
// whatever stands inside it. Its six face planes are kept facing inwards.
#pragma once

#include "presentation/world/environment/QelPLWorldLightParam.h"
#include "presentation/world/environment/QelPLWorldLight_Base.h"
#include "shared/maths/QelPlane.h"

class CQelPLWorldLight_Box : public CQelPLWorldLight_Base
{
public:
    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override {}
    int GetWorldLightType() const override { return 2; }
    bool GetWorldLightColorf(const RwV3d* pPos, RwRGBAReal* pOut, void* pBase) const override;
    void SetVision(int) override {}
    // Inside the bounding sphere and on the inner side of all six faces.
    bool IsIn(const RwV3d* pPos, float* pDist) const override;
    void SetPosition(const RwV3d* pPos) override;

    // Degrees: x pitch, y yaw, z roll.
    virtual void SetRotate(const RwV3d* pRotate);
    virtual const RwV3d* GetRotate() const { return &m_vRotate; }
    // The box's full extents along its own axes.
    virtual void SetScaleVector(const RwV3d* pScale);
    virtual const RwV3d* GetScaleVector() const { return &m_vScale; }
    virtual void CalcWorldLightBoxData();

private:
    CQelPlane m_aPlane[6] = {};
    RwV3d m_vScale{1.0f, 1.0f, 1.0f};
    RwV3d m_vRotate{0.0f, 0.0f, 0.0f};
};
