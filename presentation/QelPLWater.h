// CQelPLWater: the water surface. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/QelPLEntity.h"

class CQelWorldSector;
struct sSECTOR_WATER_ATTR;
struct RxD3D9InstanceData;
struct RxD3D9ResEntryHeader;

class CQelPLWater : public CQelPLEntity
{
public:
    CQelPLWater()
    {
        m_uiClassType = PLENTITY_WATER;
        m_uiLayer = 4;
        m_uiFlags = 0x0;
    }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        (void)pParam;
        return 1;
    }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    // Renders the water of one terrain sector; the drawing belongs to the environment layer.
    virtual void OnRender(CQelWorldSector*, RxD3D9InstanceData*, RxD3D9ResEntryHeader*) {}

    // Gives the sector a water record made from the attributes, with a quad of one sector's size
    // at the water height; the depth map passes to the new record.
    int OnCreate(CQelWorldSector* pSector, sSECTOR_WATER_ATTR& sAttr);

private:
    const CQelPLProperty* m_pProperty = nullptr;
};
