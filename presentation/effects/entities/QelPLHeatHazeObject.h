// CQelPLHeatHazeObject: an area of the world over which the air shimmers.
// The sector loader places it; the heat-haze renderer asks whether it is in
// view and takes its settings.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>

#include "engine/types/RwSphere.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEntity.h"

class CQelPLHeatHazeObject : public CQelPLEntity
{
public:
    CQelPLHeatHazeObject()
    {
        m_uiClassType = PLENTITY_HEATHAZE;
        m_uiLayer = 14;
        m_uiFlags = 0x70;
        ++s_nLive;
    }
    ~CQelPLHeatHazeObject() override { --s_nLive; }
    CQelPLHeatHazeObject(const CQelPLHeatHazeObject&) = delete;
    CQelPLHeatHazeObject& operator=(const CQelPLHeatHazeObject&) = delete;
    // The areas that exist: with none, a frame has no sector to look through for one.
    static int GetLiveCount() { return s_nLive.load(std::memory_order_relaxed); }

    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }

    static constexpr long kRecordSize = 72;
    // The sector record: four corners, the visible distance and the settings.
    int LoadFromFile(FILE* pFile);
    int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);

    // Centred on the longer diagonal.
    void CalcBoundingSphere();
    // Inside the active camera's frustum, closed at the visible distance.
    bool FrustumTest() const;

    const RwV3d* GetCorners() const { return m_vCorner; }
    const RwSphere& GetBoundingSphere() const { return m_sSphere; }
    float GetVisibleDistance() const { return m_fVisibleDist; }
    const sQEL_HEATHAZE& GetHeatHaze() const { return m_sHeatHaze; }
    void SetArea(const RwV3d (&corners)[4], float visibleDistance, const sQEL_HEATHAZE& haze);

private:
    const CQelPLProperty* m_pProperty = nullptr;
    RwV3d m_vCorner[4] = {};
    RwSphere m_sSphere{};
    float m_fVisibleDist = 300.0f;
    sQEL_HEATHAZE m_sHeatHaze;
    // Sectors may be read on the loading thread.
    static inline std::atomic<int> s_nLive{0};
};
