// CQelPLOccluder_Quad: a quad that hides what stands wholly behind it. Each
// frame it builds the planes through the eye and its edges (one-sided,
// two-sided, or turned to face the eye as a billboard) and announces itself
// when it is in view and seen from its front.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/types/RwSphere.h"
#include "presentation/world/environment/QelPLOccluder_Base.h"
#include "shared/maths/QelPlane.h"

// The creation record: the position, and through the user data the occluder kind (1 the quad).
struct SPLOccluderParam : public _SPLEntityCreateParam {};

class CQelPLOccluder_Quad : public CQelPLOccluder_Base
{
public:
    CQelPLOccluder_Quad() = default;
    ~CQelPLOccluder_Quad() override;

    // Registers the occluder with the manager; Destroy takes it off again.
    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    RwSphere* GetBoundingSphere() override { return &m_BoundingSphere; }
    void SetPosition(const RwV3d* pPos) override;

    void UpdateOneside() override;
    void UpdateTwoside() override;
    void UpdateBillboard() override;
    unsigned int GetOccluderType() const override { return 1; }
    int OccluderTestSphere(const RwSphere* pSphere) const override;
    int OccluderTestBox(const RwBBox* pBox) const override;
    int VisibilityTest() const override;
    int Pick(float* pDist, int* pVertexIndex) override;
    int PVSTest(const RwV3d* pFrom, const RwV3d* pTo) const override;
    int IsTriggerWorking() const override { return m_szTriggerName.empty() || m_bTriggerRunable ? 1 : 0; }
    // The corners and planes of the plane type for an eye looking along `vAt`.
    void UpdatePlanes(const RwV3d& vEye, const RwV3d& vAt);

    // Corner i (0 to 3) relative to the position.
    const RwV3d& GetVertexOriginal(int i) const { return m_avVertexOriginal[i & 3]; }
    void SetVertexOriginal(int i, const RwV3d& v)
    {
        if (i >= 0 && i < 4)
            m_avVertexOriginal[i] = v;
    }
    // The world corners of the current frame.
    const RwV3d* GetVertices() const { return m_avVertex; }
    const CQelPlane& GetPlane(int i) const { return m_pPlanes[static_cast<std::size_t>(i)]; }
    // The sphere about the longer diagonal.
    void CalcBoundingSphere();
    // At most 127 characters; the occluder waits for its trigger again.
    void SetTriggerName(const char* pName);
    const std::string& GetTriggerName() const { return m_szTriggerName; }
    // The occluder works once the trigger it names is switched on.
    void RunableTrigger(const char* pName);
    int IsTriggerRunable() const { return m_bTriggerRunable; }

    // The quad of a sector record: plane type, trigger name, four corners relative to the position.
    int LoadFromFile(FILE* pFile);
    int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);

private:
    // The planes through the eye and the world corners, and the quad's own plane.
    void BuildPlanes(const RwV3d& vEye);
    // The world corners turned to face the eye about the vertical.
    void FaceEye(const RwV3d& vEye, RwV3d (&vOut)[4]) const;

    std::array<CQelPlane, 5> m_pPlanes{};
    RwV3d m_avVertexOriginal[4] = {};
    RwV3d m_avVertex[4] = {};
    RwSphere m_BoundingSphere{};
    std::string m_szTriggerName;
    int m_bTriggerRunable = 0;
    bool m_bRegistered = false;
};
