// CQelPLPlant: the plants of the terrain. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/core/QelPLEntity.h"

class CQelWorldSector;

class CQelPLPlant : public CQelPLEntity
{
public:
    CQelPLPlant()
    {
        m_uiClassType = PLENTITY_PLANT;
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
    // Draws the plant instances of one terrain sector; the instances belong to the environment layer.
    virtual void RenderSector(CQelWorldSector*) {}
    // Generate and remove a sector's plants from its plant sets; the instances belong to the environment layer.
    virtual void OnLoad(CQelWorldSector*) {}
    virtual void OnUnload(CQelWorldSector*) {}

private:
    const CQelPLProperty* m_pProperty = nullptr;
};
