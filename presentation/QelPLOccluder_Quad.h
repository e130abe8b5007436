// CQelPLOccluder_Quad: a quad that hides what stands behind it. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "presentation/QelPLOccluder_Base.h"

class CQelPLOccluder_Quad : public CQelPLOccluder_Base
{
public:
    CQelPLOccluder_Quad()
    {
        m_uiClassType = PLENTITY_OCCLUDER;
        m_uiLayer = 1;
        m_uiFlags = 0x40;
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
    RwSphere* GetBoundingSphere() override { return &m_Sphere; }

    // The quad of a sector record: plane type, trigger name, four vertices.
    int LoadFromFile(FILE* pFile);
    int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);
    std::uint32_t GetPlaneType() const { return m_uiPlaneType; }
    const std::string& GetTriggerName() const { return m_strTrigger; }
    const RwV3d* GetVertices() const { return m_vVertex; }
    // Whether the quad hides the sphere; its geometry test belongs to the environment layer.
    virtual int IsOccluding(const RwSphere&) const { return 0; }

private:
    void CalcBoundingSphere();

    const CQelPLProperty* m_pProperty = nullptr;
    std::uint32_t m_uiPlaneType = 0;
    std::string m_strTrigger;
    RwV3d m_vVertex[4] = {};
    RwSphere m_Sphere{};
};
