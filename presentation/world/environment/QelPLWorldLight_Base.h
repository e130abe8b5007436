// CQelPLWorldLight_Base: an invisible placed volume that colours the world
// light of whatever stands in it. It keeps its place, radius and colour;
// its kinds say what "in it" means and what colour it gives.
#pragma once

#include "engine/types/RwRGBA.h"
#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLEntity.h"

class CQelPLWorldLight_Base : public CQelPLEntity
{
public:
    CQelPLWorldLight_Base();

    virtual void SetRadius(float fRadius) { m_fRadius = fRadius; }
    virtual float GetRadius() const { return m_fRadius; }
    virtual RwRGBA GetColor() const;
    virtual void SetColorf(float fRed, float fGreen, float fBlue);
    virtual const RwRGBAReal& GetColorf() const { return m_Color; }
    virtual int GetWorldLightType() const = 0;
    // True when the volume set *pOut for pPos; pBase is the colour so far.
    virtual bool GetWorldLightColorf(const RwV3d* pPos, RwRGBAReal* pOut, void* pBase) const = 0;
    virtual void SetVision(int bVisible) = 0;
    virtual bool IsIn(const RwV3d* pPos, float* pDist) const { return IsInSphere(pPos, pDist); }
    // Within the radius of the position (the rim included); the distance into *pDist.
    virtual bool IsInSphere(const RwV3d* pPos, float* pDist) const;

    void SetPosition(const RwV3d* pPos) override;
    RwV3d GetPosition() override { return m_vPos; }
    const RwV3d& GetPlacedPosition() const { return m_vPos; }
    void SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;
    int SetProperty(const CQelPLProperty*) override { return 1; }
    int Update(float) override { return 1; }
    int Render() override { return 1; }

protected:
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    float m_fRadius = 0.0f;
    RwRGBAReal m_Color{1.0f, 1.0f, 1.0f, 1.0f};
};
