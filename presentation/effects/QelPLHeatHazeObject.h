// CQelPLHeatHazeObject: a heat-haze area. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "presentation/core/QelPLEntity.h"

class CQelPLHeatHazeObject : public CQelPLEntity
{
public:
    CQelPLHeatHazeObject()
    {
        m_uiClassType = PLENTITY_HEATHAZE;
        m_uiLayer = 14;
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

    static constexpr long kRecordSize = 72;
    // The heat-haze quad of a sector record: four corners, one value, five values.
    int LoadFromFile(FILE* pFile);
    int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);
    const RwV3d* GetCorners() const { return m_vCorner; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    RwV3d m_vCorner[4] = {};
    std::uint32_t m_uiValue = 0;
    std::uint32_t m_uiParam[5] = {};
};
