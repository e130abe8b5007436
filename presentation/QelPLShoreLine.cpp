// CQelPLShoreLine's part of a sector record.
#include "presentation/QelPLShoreLine.h"

#include <cstring>

#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"
#include "presentation/core/QelWorldParam.h"

namespace {

constexpr std::uint32_t kShoreMaxName = 127;
// Bytes one vertex takes in the record: two vectors of 12, then colour, u and v at 4 each, 24 + 12
// = 36. It has to follow the fields read in the vertex loop.
constexpr std::int64_t kShoreVertexSize = 36;

} // namespace

int CQelPLShoreLine::LoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const std::uint32_t n = in.U32();
    m_uiValue = in.U32();
    if (std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0)
        m_strContainer = in.Name(kShoreMaxName);
    // Checks the claimed count against the bytes left before the resize, so a damaged count cannot
    // ask for a huge vector. The product is 64-bit: with 100 bytes left, 2 vertices (72) pass and
    // 3 (108) fail.
    if (!in.Ok() || static_cast<std::int64_t>(n) * kShoreVertexSize > in.Left())
        return 0;
    m_vecVertex.resize(n);
    for (sQEL_SHORELINE_VERTEX& v : m_vecVertex) {
        v.vPos = in.Vec();
        v.vNormal = in.Vec();
        v.uiColor = in.U32();
        v.fU = in.F32();
        v.fV = in.F32();
    }
    return in.Ok() ? 1 : 0;
}

int CQelPLShoreLine::SaveIntoFile(FILE* pFile)
{
    CQelRecordWriter out(pFile);
    out.U32(static_cast<std::uint32_t>(m_vecVertex.size()));
    out.U32(m_uiValue);
    if (std::strcmp(g_sQelWorldParam.WorldSaveVer, "1.4") == 0)
        out.Name(m_strContainer, kShoreMaxName);
    for (const sQEL_SHORELINE_VERTEX& v : m_vecVertex) {
        out.Vec(v.vPos);
        out.Vec(v.vNormal);
        out.U32(v.uiColor);
        out.F32(v.fU);
        out.F32(v.fV);
    }
    return 1;
}

long CQelPLShoreLine::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    const std::int64_t n = in.U32();
    in.Skip(4);
    // The name is stepped over under the same version test as in LoadFromFile, or the vertices
    // would be skipped from the wrong place.
    if (std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0)
        in.SkipName(kShoreMaxName);
    in.Skip(n * kShoreVertexSize);
    return in.Result();
}
