// CQelPLOccluder_Quad: the planes, the tests against them, and the quad's
// part of a sector record.
#include "presentation/world/environment/QelPLOccluder_Quad.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/RwsDebugStream.h"
#include "engine/RtIntersection.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwVectorOps.h"
#include "presentation/world/environment/QelOccluderControl.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"
#include "presentation/core/QelWorldParam.h"
#include "shared/maths/QelMath.h"

namespace {

// Keeps one quad with its five planes and answers from them what the quad hides, whether it is in
// view, and whether a click or a line of sight meets it. The corners relative to the position are
// the source; UpdatePlanes turns them into world corners and planes for the current eye.
// VisibilityTest, Pick and the sphere and box tests read that derived state, so an update has to
// come before them. PVSTest works out its own corners for its start point.
constexpr std::uint32_t kOccluderMaxName = 127;
// World height given to the two lower corners in PVSTest, so that a line passing beneath the
// quad's own lower edge still crosses it.
constexpr float kOccluderGround = -2048.0f;
// How close to the click's ray a corner counts as picked.
constexpr float kOccluderPickCorner = 1.0f;

RwV3d occluderSub(const RwV3d& a, const RwV3d& b)
{
    return RwV3d{a.x - b.x, a.y - b.y, a.z - b.z};
}

float occluderDot(const RwV3d& a, const RwV3d& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Positive on the side the normal points to: with normal (0, 0, 1) and d = -5, a point at z = 7
// gives 2.
float occluderSide(const CQelPlane& plane, const RwV3d& p)
{
    return occluderDot(plane.normal, p) + plane.d;
}

const RwMatrix* occluderView()
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    return pFrame != nullptr ? RwFrameGetLTM(pFrame) : nullptr;
}

bool occluderCrosses(const RwV3d& from, const RwV3d& delta, const RwV3d& a, const RwV3d& b, const RwV3d& c)
{
    float distance = 0.0f;
    return RtIntersectionLineTriangle(&from, &delta, &a, &b, &c, &distance);
}

} // namespace

CQelPLOccluder_Quad::~CQelPLOccluder_Quad()
{
    if (m_bRegistered)
        Destroy();
}

int CQelPLOccluder_Quad::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pParam");
        return 1;
    }
    if (pParam->pPos == nullptr)
        RWS_ASSERT(false, "Failed PRE-condition: pParam->pPos");
    else
        SetPosition(pParam->pPos);
    // An earlier registration stays recorded even if this call yields 0. The return value is 1 on
    // every path and says nothing about registration.
    if (CQelOccluderControl* pManager = CQelOccluderControl::GetInstance())
        m_bRegistered = pManager->RegisterOccluder(this) != 0 || m_bRegistered;
    return 1;
}

void CQelPLOccluder_Quad::Destroy()
{
    if (CQelOccluderControl* pManager = CQelOccluderControl::GetInstance())
        pManager->UnRegisterOccluder(this);
    m_bRegistered = false;
}

// The base goes first, since the sphere is worked out from GetPlacedPosition. World corners and
// planes follow at the next UpdatePlanes.
void CQelPLOccluder_Quad::SetPosition(const RwV3d* pPos)
{
    CQelPLOccluder_Base::SetPosition(pPos);
    CalcBoundingSphere();
}

// SetVertexOriginal does not call this, so run it after changing corners. For (0,0,0), (0,10,0),
// (10,10,0), (10,0,0) the diagonals tie and the first is taken: the centre is the position plus
// (5,5,0), the radius sqrt(200) / 2, about 7.07.
void CQelPLOccluder_Quad::CalcBoundingSphere()
{
    // The longer diagonal bounds the quad.
    const RwV3d* v = m_avVertexOriginal;
    const RwV3d a = occluderSub(v[2], v[0]), b = occluderSub(v[3], v[1]);
    const bool first = occluderDot(a, a) >= occluderDot(b, b);
    const RwV3d& p = first ? v[0] : v[1];
    const RwV3d& q = first ? v[2] : v[3];
    const RwV3d pos = GetPlacedPosition();
    const RwV3d half = first ? a : b;
    m_BoundingSphere =
        RwSphere{RwV3d{pos.x + (p.x + q.x) / 2.0f, pos.y + (p.y + q.y) / 2.0f, pos.z + (p.z + q.z) / 2.0f},
                 std::sqrt(occluderDot(half, half)) / 2.0f};
}

// The tests rely on these slots: 0 and 1 hold the side edges, 2 the top edge, 3 the lower edge, 4
// the quad itself. The order of the points sets each plane's sign, with inside the edges and
// behind the quad as positive; swapping two points would turn a test round.
void CQelPLOccluder_Quad::BuildPlanes(const RwV3d& e)
{
    const RwV3d* w = m_avVertex;
    m_pPlanes[1].PlaneFromPoints(&e, &w[1], &w[0]);
    m_pPlanes[0].PlaneFromPoints(&e, &w[3], &w[2]);
    m_pPlanes[2].PlaneFromPoints(&e, &w[2], &w[1]);
    m_pPlanes[3].PlaneFromPoints(&e, &w[0], &w[3]);
    m_pPlanes[4].PlaneFromPoints(&w[0], &w[2], &w[1]);
}

void CQelPLOccluder_Quad::UpdatePlanes(const RwV3d& e, const RwV3d& at)
{
    if (m_uiPlaneType == kBillboard) {
        FaceEye(e, m_avVertex);
        BuildPlanes(e);
        return;
    }
    const RwV3d pos = GetPlacedPosition();
    for (int i = 0; i < 4; ++i)
        m_avVertex[i] =
            RwV3d{pos.x + m_avVertexOriginal[i].x, pos.y + m_avVertexOriginal[i].y, pos.z + m_avVertexOriginal[i].z};
    BuildPlanes(e);
    // A two-sided quad always meets the eye with its front: seen from behind, every plane turns round.
    if (m_uiPlaneType != kTwoSided || occluderDot(m_pPlanes[4].normal, at) > 0.0f)
        return;
    // Negating normal and distance together leaves the plane in place and swaps its sides: (0, 0,
    // -1) with d = 5 and (0, 0, 1) with d = -5 both hold z = 5. The edge planes turn too, because
    // their sign depends on the side the eye is on.
    for (CQelPlane& plane : m_pPlanes) {
        plane.normal = RwV3d{-plane.normal.x, -plane.normal.y, -plane.normal.z};
        plane.d = -plane.d;
    }
}

// Without a camera frame the corners and planes keep their last values. The other two update
// methods also come through here; m_uiPlaneType, not the method called, picks the work.
void CQelPLOccluder_Quad::UpdateOneside()
{
    if (const RwMatrix* pView = occluderView())
        UpdatePlanes(pView->pos, pView->at);
}

void CQelPLOccluder_Quad::UpdateTwoside()
{
    UpdateOneside();
}

void CQelPLOccluder_Quad::FaceEye(const RwV3d& e, RwV3d (&out)[4]) const
{
    const RwV3d pos = GetPlacedPosition();
    // Height is left out so the quad stays upright. An eye at (0, 3, 0) and a position of (3, 0,
    // 4) give length 5 and direction (0.6, 0, 0.8); an eye straight above gives length 0 and falls
    // back to +z instead of dividing by zero.
    RwV3d dir{pos.x - e.x, 0.0f, pos.z - e.z};
    const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    dir = length > 0.0f ? RwV3d{dir.x / length, 0.0f, dir.z / length} : RwV3d{0.0f, 0.0f, 1.0f};
    const RwV3d zAxis{0.0f, 0.0f, 1.0f};
    RwMatrix turn = CQelPLGlobal::m_matIden;
    CQelMath::MathGetRotationMatrix(&turn, &zAxis, &dir);
    turn.pos = pos;
    for (int i = 0; i < 4; ++i)
        RwV3dTransformPoint(&out[i], &m_avVertexOriginal[i], &turn);
}

void CQelPLOccluder_Quad::UpdateBillboard()
{
    UpdateOneside();
}

int CQelPLOccluder_Quad::VisibilityTest() const
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    const RwMatrix* pView = occluderView();
    if (pView == nullptr)
        return 0;
    const RwV3d& e = pView->pos;
    const RwV3d pos = GetPlacedPosition();
    RwSphere sphere = m_BoundingSphere;
    // The position itself must lie beyond the near plane: 8 units ahead with a near plane of 10
    // gives 0. The last two tests want the eye on the negative, front side of the quad's plane.
    return RwCameraFrustumTestSphere(pCamera, &sphere) != rwSPHEREOUTSIDE &&
                   occluderDot(occluderSub(pos, e), pView->at) > pCamera->nearPlane &&
                   occluderDot(m_pPlanes[4].normal, occluderSub(e, pos)) < 0.0f && occluderSide(m_pPlanes[4], e) <= 0.0f
               ? 1
               : 0;
}

int CQelPLOccluder_Quad::OccluderTestSphere(const RwSphere* pSphere) const
{
    if (pSphere == nullptr)
        return 0;
    const RwV3d& c = pSphere->center;
    const float r = pSphere->radius;
    // The quad's own plane first: most askers stand before it and end the test there.
    const float front = occluderSide(m_pPlanes[4], c);
    if (front <= -r)
        return 0;
    // A portal is an opening: what lies behind its plane is hidden once it is wholly outside one
    // edge, the lower one included.
    if (IsOccluderFuncFlag(kFuncPortal)) {
        for (int i = 0; i < 4; ++i)
            if (occluderSide(m_pPlanes[static_cast<std::size_t>(i)], c) <= -r)
                return 1;
        return 0;
    }
    // Departure [occluder-straddling-sphere-shows]: a sphere that the quad's own plane cuts is not hidden, where the
    // design hides it once it lies inside the side planes: its part before the quad is in plain view.
    if (front < r)
        return 0;
    // Inside the planes through the side and top edges; below the lower edge (w0-w3) counts as
    // hidden too, the quad standing on the ground.
    for (int i = 0; i < 3; ++i)
        if (occluderSide(m_pPlanes[static_cast<std::size_t>(i)], c) <= r)
            return 0;
    return 1;
}

int CQelPLOccluder_Quad::OccluderTestBox(const RwBBox* pBox) const
{
    if (pBox == nullptr || (pBox->sup.x == pBox->inf.x && pBox->sup.y == pBox->inf.y && pBox->sup.z == pBox->inf.z))
        return 0;
    const RwV3d corners[2] = {pBox->sup, pBox->inf};
    if (IsOccluderFuncFlag(kFuncPortal)) {
        if (occluderSide(m_pPlanes[4], corners[0]) <= 0.0f && occluderSide(m_pPlanes[4], corners[1]) <= 0.0f)
            return 0;
        // Both corners must be outside the same edge plane. One past the left edge and one past
        // the right may belong to a box that spans the opening, so that stays visible.
        for (int i = 0; i < 4; ++i)
            if (occluderSide(m_pPlanes[static_cast<std::size_t>(i)], corners[0]) <= 0.0f &&
                occluderSide(m_pPlanes[static_cast<std::size_t>(i)], corners[1]) <= 0.0f)
                return 1;
        return 0;
    }
    // Behind the quad and inside the planes through its side and top edges; the lower edge is not tested.
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{4}})
        for (const RwV3d& corner : corners)
            if (occluderSide(m_pPlanes[i], corner) <= 0.0f)
                return 0;
    return 1;
}

int CQelPLOccluder_Quad::Pick(float* pDist, int* pVertexIndex)
{
    RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pCamera == nullptr)
        return 0;
    const SQelScreenPos* pClick = g_Mouse.GetPosClicked();
    const RwV2d pixel{static_cast<float>(pClick->x), static_cast<float>(pClick->y)};
    RwLine ray{};
    RwCameraCalcPixelRay(pCamera, &ray, &pixel);
    const RwV3d delta = occluderSub(ray.end, ray.start);
    const float length2 = occluderDot(delta, delta);
    bool bHit = false;
    // The length check guards the division below. *pVertexIndex is left untouched when no corner
    // is near, so the caller has to preset it.
    if (pVertexIndex != nullptr && length2 > 0.0f)
        for (int i = 0; i < 4; ++i) {
            const RwV3d toCorner = occluderSub(m_avVertex[i], ray.start);
            // With a ray from the origin, delta (0, 0, 100) and a corner at (0.5, 0, 40), t is
            // 4000 / 10000 = 0.4 and the squared gap to (0, 0, 40) is 0.25, a hit. The clamp keeps
            // the nearest point on the segment.
            const float t = std::clamp(occluderDot(toCorner, delta) / length2, 0.0f, 1.0f);
            const RwV3d nearest{ray.start.x + delta.x * t, ray.start.y + delta.y * t, ray.start.z + delta.z * t};
            const RwV3d off = occluderSub(m_avVertex[i], nearest);
            if (occluderDot(off, off) <= kOccluderPickCorner * kOccluderPickCorner) {
                *pVertexIndex = i;
                if (pDist != nullptr)
                    *pDist = std::sqrt(occluderDot(toCorner, toCorner));
                bHit = true;
                break;
            }
        }
    const RwV3d* w = m_avVertex;
    // Both triangles are listed in both windings, so a click from behind finds the quad too. A
    // face hit overwrites *pDist but keeps the corner's index.
    const RwV3d* faces[4][3] = {{&w[0], &w[1], &w[2]}, {&w[0], &w[2], &w[3]}, {&w[2], &w[1], &w[0]},
                                {&w[3], &w[2], &w[0]}};
    for (const auto& face : faces) {
        float fDist = 0.0f;
        if (RtIntersectionLineTriangle(&ray.start, &delta, face[0], face[1], face[2], &fDist)) {
            if (pDist != nullptr)
                *pDist = fDist;
            return 1;
        }
    }
    return bHit ? 1 : 0;
}

int CQelPLOccluder_Quad::PVSTest(const RwV3d* pFrom, const RwV3d* pTo) const
{
    if (pFrom == nullptr || pTo == nullptr)
        return 0;
    RwV3d w[4];
    // Local corners keep this test independent of the camera; a billboard is turned towards pFrom
    // instead.
    if (m_uiPlaneType == kBillboard) {
        FaceEye(*pFrom, w);
    } else {
        const RwV3d pos = GetPlacedPosition();
        for (int i = 0; i < 4; ++i)
            w[i] = RwV3d{pos.x + m_avVertexOriginal[i].x, pos.y + m_avVertexOriginal[i].y,
                         pos.z + m_avVertexOriginal[i].z};
    }
    // The quad reaches down through the ground.
    w[0].y = kOccluderGround;
    w[3].y = kOccluderGround;
    const RwV3d delta = occluderSub(*pTo, *pFrom);
    if (occluderCrosses(*pFrom, delta, w[0], w[1], w[2]) || occluderCrosses(*pFrom, delta, w[0], w[2], w[3]))
        return 1;
    return m_uiPlaneType == kTwoSided && (occluderCrosses(*pFrom, delta, w[2], w[1], w[0]) ||
                                          occluderCrosses(*pFrom, delta, w[3], w[2], w[0]))
               ? 1
               : 0;
}

void CQelPLOccluder_Quad::SetTriggerName(const char* pName)
{
    m_szTriggerName = pName != nullptr ? std::string(pName).substr(0, kOccluderMaxName) : std::string();
    m_bTriggerRunable = 0;
}

void CQelPLOccluder_Quad::RunableTrigger(const char* pName)
{
    // A call with a different or null name sets the flag back to 0, so one occluder follows a
    // single name at a time.
    m_bTriggerRunable = !m_szTriggerName.empty() && pName != nullptr && m_szTriggerName == pName ? 1 : 0;
}

int CQelPLOccluder_Quad::LoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const std::uint32_t uiPlaneType = in.U32();
    std::string trigger;
    if (std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0)
        trigger = in.Name(kOccluderMaxName);
    for (RwV3d& v : m_avVertexOriginal)
        v = in.Vec();
    // The members are overwritten before the reader's state is checked, so a return of 0 does not
    // mean the quad kept its old values.
    SetOccluderPlaneType(uiPlaneType);
    SetTriggerName(trigger.c_str());
    CalcBoundingSphere();
    return in.Ok() ? 1 : 0;
}

int CQelPLOccluder_Quad::SaveIntoFile(FILE* pFile)
{
    CQelRecordWriter out(pFile);
    out.U32(m_uiPlaneType);
    if (std::strcmp(g_sQelWorldParam.WorldSaveVer, "1.4") == 0)
        out.Name(m_szTriggerName, kOccluderMaxName);
    else
        out.FixedName(m_szTriggerName, 128);
    for (const RwV3d& v : m_avVertexOriginal)
        out.Vec(v);
    return 1;
}

long CQelPLOccluder_Quad::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    in.Skip(4);
    if (std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0)
        in.SkipName(kOccluderMaxName);
    // Four corners of three 4-byte floats: 4 * 3 * 4 = 48. The skips must follow the reads in
    // LoadFromFile, or the next record starts at the wrong place.
    in.Skip(48);
    return in.Result();
}
