// CQelPLHeatHazeObject's record, sphere and view test.
#include "presentation/effects/entities/QelPLHeatHazeObject.h"

#include "engine/RwVectorOps.h"
#include "presentation/core/CQelCamera.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"

// Keeps a four-cornered area with its haze settings, moves it to and from a fixed-size sector
// record, and tests whether it is in view. Loading and SetArea both end by recomputing the
// bounding sphere, because FrustumTest looks at that sphere and not at the corners. Reading and
// writing must keep the same field order, and skipping must pass over the same number of bytes.
int CQelPLHeatHazeObject::LoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    for (RwV3d& v : m_vCorner)
        v = in.Vec();
    m_fVisibleDist = in.F32();
    m_sHeatHaze.m_fSpeed = in.F32();
    m_sHeatHaze.m_fExtent = in.F32();
    m_sHeatHaze.m_fExtentRand = in.F32();
    m_sHeatHaze.m_fScale = in.F32();
    m_sHeatHaze.m_bEnable = static_cast<std::int32_t>(in.U32());
    CalcBoundingSphere();
    return in.Ok() ? 1 : 0;
}

int CQelPLHeatHazeObject::SaveIntoFile(FILE* pFile)
{
    CQelRecordWriter out(pFile);
    for (const RwV3d& v : m_vCorner)
        out.Vec(v);
    out.F32(m_fVisibleDist);
    out.F32(m_sHeatHaze.m_fSpeed);
    out.F32(m_sHeatHaze.m_fExtent);
    out.F32(m_sHeatHaze.m_fExtentRand);
    out.F32(m_sHeatHaze.m_fScale);
    out.U32(static_cast<std::uint32_t>(m_sHeatHaze.m_bEnable));
    return 1;
}

long CQelPLHeatHazeObject::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    // Four corners of 12 bytes, the distance, four settings and the enable flag make 48 + 4 + 16 +
    // 4 = 72; a new field changes this too.
    in.Skip(kRecordSize);
    return in.Result();
}

void CQelPLHeatHazeObject::SetArea(const RwV3d (&corners)[4], float visibleDistance, const sQEL_HEATHAZE& haze)
{
    for (int i = 0; i < 4; ++i)
        m_vCorner[i] = corners[i];
    m_fVisibleDist = visibleDistance;
    m_sHeatHaze = haze;
    CalcBoundingSphere();
}

void CQelPLHeatHazeObject::CalcBoundingSphere()
{
    auto length = [](const RwV3d& a, const RwV3d& b) {
        const RwV3d d{a.x - b.x, a.y - b.y, a.z - b.z};
        return RwV3dLength(&d);
    };
    const float d1 = length(m_vCorner[0], m_vCorner[2]);
    const float d2 = length(m_vCorner[1], m_vCorner[3]);
    // With diagonals of 10 and 8, the sphere sits midway between corners 0 and 2 with radius 5.
    // Equal diagonals take corners 1 and 3.
    const RwV3d& a = d1 > d2 ? m_vCorner[0] : m_vCorner[1];
    const RwV3d& b = d1 > d2 ? m_vCorner[2] : m_vCorner[3];
    m_sSphere.center = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f};
    m_sSphere.radius = (d1 > d2 ? d1 : d2) * 0.5f;
}

bool CQelPLHeatHazeObject::FrustumTest() const
{
    RwCamera* camera = CQelPLGlobal::m_RwCamera;
    if (!camera)
        return false;
    // The test takes the distance by pointer, so it gets a copy and the member stays as it is.
    float distance = m_fVisibleDist;
    return RpQelCameraFrustumTestSphere(camera, &m_sSphere, &distance) != 0;
}
