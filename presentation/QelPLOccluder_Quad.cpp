// CQelPLOccluder_Quad's part of a sector record, and the sphere that bounds its quad.
#include "presentation/QelPLOccluder_Quad.h"

#include <cmath>
#include <cstring>

#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"
#include "presentation/core/QelWorldParam.h"

namespace {

// The limit holds for the stored trigger name and for its field in the record, so SetTriggerName,
// LoadFromFile, SaveIntoFile and SkipToFile have to share it.
constexpr std::uint32_t kOccluderMaxName = 127;

RwV3d occluderSub(const RwV3d& a, const RwV3d& b)
{
    return RwV3d{a.x - b.x, a.y - b.y, a.z - b.z};
}

float occluderDot(const RwV3d& a, const RwV3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// n = normalise((b - a) x (c - b)), d = -n.a.
struct OccluderPlane {
    RwV3d n{0.0f, 0.0f, 0.0f};
    float d = 0.0f;

    // The order of the points sets which side counts as positive, so swapping two of them turns
    // the plane round.
    OccluderPlane(const RwV3d& a, const RwV3d& b, const RwV3d& c)
    {
        const RwV3d u = occluderSub(b, a), v = occluderSub(c, b);
        n = RwV3d{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        const float length = std::sqrt(occluderDot(n, n));
        // Points on one line give a zero normal. It stays zero instead of being divided by 0,
        // DotProduct is then 0 everywhere, and no sphere of positive radius passes such a side
        // plane.
        if (length > 0.0f)
            n = RwV3d{n.x / length, n.y / length, n.z / length};
        // Taken after the normalising, so that DotProduct yields a true distance that can be
        // compared with a sphere's radius.
        d = -occluderDot(n, a);
    }
    float DotProduct(const RwV3d& p) const { return occluderDot(n, p) + d; }
};

} // namespace

// SetVertexOriginal leaves the sphere as it was, so call this after changing corners.
void CQelPLOccluder_Quad::CalcBoundingSphere()
{
    // The longer diagonal bounds the quad.
    const RwV3d a = occluderSub(m_vVertex[2], m_vVertex[0]), b = occluderSub(m_vVertex[3], m_vVertex[1]);
    const bool first = occluderDot(a, a) >= occluderDot(b, b);
    const RwV3d& p = first ? m_vVertex[0] : m_vVertex[1];
    const RwV3d& q = first ? m_vVertex[2] : m_vVertex[3];
    const RwV3d pos = GetPlacedPosition();
    const RwV3d half = first ? a : b;
    // The sphere is in world space. With the position at (10, 0, 0) and a longer diagonal from (0,
    // 0, 0) to (6, 8, 0), the centre is (13, 4, 0) and the radius 5.
    m_Sphere = RwSphere{RwV3d{pos.x + (p.x + q.x) / 2.0f, pos.y + (p.y + q.y) / 2.0f, pos.z + (p.z + q.z) / 2.0f},
                        std::sqrt(occluderDot(half, half)) / 2.0f};
}

void CQelPLOccluder_Quad::SetPosition(const RwV3d* pPos)
{
    // The base call comes first because CalcBoundingSphere reads the placed position.
    CQelPLOccluder_Base::SetPosition(pPos);
    CalcBoundingSphere();
}

RwV3d CQelPLOccluder_Quad::WorldVertex(int i) const
{
    const RwV3d& pos = GetPlacedPosition();
    const RwV3d& v = m_vVertex[i];
    return RwV3d{pos.x + v.x, pos.y + v.y, pos.z + v.z};
}

void CQelPLOccluder_Quad::SetTriggerName(const char* pName)
{
    // Null clears the name, and an occluder with an empty name is not held back by any trigger in
    // IsOccluding.
    m_strTrigger = pName != nullptr ? std::string(pName).substr(0, kOccluderMaxName) : std::string();
    m_bTriggerRunable = 0;
}

void CQelPLOccluder_Quad::RunableTrigger(const char* pName)
{
    // Each call decides afresh: a null or different name switches a running occluder off again.
    // The comparison is case-sensitive.
    m_bTriggerRunable = !m_strTrigger.empty() && pName != nullptr && m_strTrigger == pName ? 1 : 0;
}

// Each side plane runs through the eye and one edge, with its positive side towards the inside of
// the quad's shadow. Take corners (-1, -1, 0), (1, -1, 0), (1, 1, 0), (-1, 1, 0) and the eye at
// (0, 0, 5): a sphere centred at (0, 0, -5) is about 1.96 from each tested side plane, so radius 1
// is hidden and radius 2 is not.
int CQelPLOccluder_Quad::OccluderTestSphere(const RwSphere* pSphere, const RwV3d& e) const
{
    if (pSphere == nullptr)
        return 0;
    const RwV3d w[4] = {WorldVertex(0), WorldVertex(1), WorldVertex(2), WorldVertex(3)};
    OccluderPlane planes[5] = {{e, w[3], w[2]}, {e, w[1], w[0]}, {e, w[2], w[1]}, {e, w[0], w[3]}, {w[0], w[2], w[1]}};
    // A two-sided quad turns its planes so that the eye always sees its front.
    if (m_uiPlaneType == 1 && planes[4].DotProduct(e) > 0.0f)
        for (OccluderPlane& plane : planes) {
            // All five planes turn together, because an eye on the other side reverses the side
            // planes as well as the quad's own.
            plane.n = RwV3d{-plane.n.x, -plane.n.y, -plane.n.z};
            plane.d = -plane.d;
        }
    const RwV3d& c = pSphere->center;
    const float r = pSphere->radius;
    // After the turn above, only a quad that is not two-sided can still have the eye on its
    // positive side, and it then hides nothing.
    if (planes[4].DotProduct(e) > 0.0f || planes[4].DotProduct(c) <= -r)
        return 0;
    return planes[0].DotProduct(c) > r && planes[1].DotProduct(c) > r && planes[2].DotProduct(c) > r ? 1 : 0;
}

int CQelPLOccluder_Quad::IsOccluding(const RwSphere& sphere) const
{
    if ((GetOccluderFuncFlag() & kFuncNotCreated) != 0 || (!m_strTrigger.empty() && !m_bTriggerRunable))
        return 0;
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    const RwMatrix* pView = pFrame != nullptr ? RwFrameGetLTM(pFrame) : nullptr;
    // Without a camera and its frame there is no eye point, so nothing is reported as hidden.
    if (pView == nullptr)
        return 0;
    const RwV3d eye = pView->pos;
    // The quad must be in view and beyond the near plane to be worth a test.
    if (RwCameraFrustumTestSphere(pCamera, &m_Sphere) == rwSPHEREOUTSIDE ||
        !(occluderDot(occluderSub(GetPlacedPosition(), eye), pView->at) > pCamera->nearPlane))
        return 0;
    return OccluderTestSphere(&sphere, eye);
}

int CQelPLOccluder_Quad::LoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    m_uiPlaneType = in.U32();
    // Only version 1.4 records carry the name. Reading it from another version would shift the
    // vertices that follow.
    if (std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0)
        SetTriggerName(in.Name(kOccluderMaxName).c_str());
    for (RwV3d& v : m_vVertex)
        v = in.Vec();
    // Uses the position held at this moment; a later SetPosition works the sphere out again.
    CalcBoundingSphere();
    return in.Ok() ? 1 : 0;
}

int CQelPLOccluder_Quad::SaveIntoFile(FILE* pFile)
{
    CQelRecordWriter out(pFile);
    out.U32(m_uiPlaneType);
    // Saving goes by WorldSaveVer and loading by WorldLoadVer, so the two layouts may differ
    // within one run.
    if (std::strcmp(g_sQelWorldParam.WorldSaveVer, "1.4") == 0)
        out.Name(m_strTrigger, kOccluderMaxName);
    for (const RwV3d& v : m_vVertex)
        out.Vec(v);
    return 1;
}

// Has to step over the same fields that LoadFromFile reads, in the same order.
long CQelPLOccluder_Quad::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    in.Skip(4);
    if (std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0)
        in.SkipName(kOccluderMaxName);
    // Four vertices of three 4-byte floats: 4 * 3 * 4 = 48.
    in.Skip(48);
    return in.Result();
}
