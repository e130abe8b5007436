// CQelPLOccluder_Quad's part of a sector record, and the sphere that bounds its quad.
#include "presentation/QelPLOccluder_Quad.h"

#include <cmath>
#include <cstring>

#include "presentation/QelRecordReader.h"
#include "presentation/QelRecordWriter.h"
#include "presentation/QelWorldParam.h"

namespace {

constexpr std::uint32_t kOccluderMaxName = 127;

} // namespace

void CQelPLOccluder_Quad::CalcBoundingSphere()
{
    RwV3d c{0.0f, 0.0f, 0.0f};
    for (const RwV3d& v : m_vVertex) {
        c.x += v.x / 4.0f;
        c.y += v.y / 4.0f;
        c.z += v.z / 4.0f;
    }
    float radius = 0.0f;
    for (const RwV3d& v : m_vVertex) {
        const float dx = v.x - c.x, dy = v.y - c.y, dz = v.z - c.z;
        radius = std::fmax(radius, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    m_Sphere = RwSphere{c, radius};
}

int CQelPLOccluder_Quad::LoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    m_uiPlaneType = in.U32();
    if (std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0)
        m_strTrigger = in.Name(kOccluderMaxName);
    for (RwV3d& v : m_vVertex)
        v = in.Vec();
    CalcBoundingSphere();
    return in.Ok() ? 1 : 0;
}

int CQelPLOccluder_Quad::SaveIntoFile(FILE* pFile)
{
    CQelRecordWriter out(pFile);
    out.U32(m_uiPlaneType);
    if (std::strcmp(g_sQelWorldParam.WorldSaveVer, "1.4") == 0)
        out.Name(m_strTrigger, kOccluderMaxName);
    for (const RwV3d& v : m_vVertex)
        out.Vec(v);
    return 1;
}

long CQelPLOccluder_Quad::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    in.Skip(4);
    if (std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0)
        in.SkipName(kOccluderMaxName);
    in.Skip(48);
    return in.Result();
}
