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

    // The quad of a sector record: plane type, trigger name, four vertices relative to the position.
    int LoadFromFile(FILE* pFile);
    int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);
    std::uint32_t GetPlaneType() const { return m_uiPlaneType; }
    // 0 one-sided, 1 two-sided.
    void SetOccluderPlaneType(std::uint32_t uiType) { m_uiPlaneType = uiType; }
    const std::string& GetTriggerName() const { return m_strTrigger; }
    const RwV3d* GetVertices() const { return m_vVertex; }
    // Corner i (0 to 3) relative to the position.
    void SetVertexOriginal(int i, const RwV3d& v)
    {
        if (i >= 0 && i < 4)
            m_vVertex[i] = v;
    }
    // The sphere about the longer diagonal.
    void CalcBoundingSphere();
    void SetPosition(const RwV3d* pPos) override;
    // At most 127 characters; the occluder waits for its trigger again.
    void SetTriggerName(const char* pName);
    // An occluder with a trigger name works only while the avatar is in the mini-indoor object of that name.
    void RunableTrigger(const char* pName);
    int IsTriggerRunable() const { return m_bTriggerRunable; }
    // Seen from the active camera: the quad works this frame and hides the whole sphere.
    virtual int IsOccluding(const RwSphere& sphere) const;
    // Behind the quad and inside the side planes through the eye and three of its edges.
    int OccluderTestSphere(const RwSphere* pSphere, const RwV3d& vEye) const;

private:
    RwV3d WorldVertex(int i) const;

    const CQelPLProperty* m_pProperty = nullptr;
    std::uint32_t m_uiPlaneType = 0;
    std::string m_strTrigger;
    int m_bTriggerRunable = 0;
    RwV3d m_vVertex[4] = {};
    RwSphere m_Sphere{};
};
