// CQelPLHeatHazeObject's part of a sector record.
#include "presentation/effects/QelPLHeatHazeObject.h"

#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"

// Reads, writes and skips one fixed-size record: four corners of 12 bytes and six 32-bit values,
// 48 + 24 = 72. The load and save orders must match, and a change of layout must change
// kRecordSize as well.
int CQelPLHeatHazeObject::LoadFromFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    for (RwV3d& v : m_vCorner)
        v = in.Vec();
    m_uiValue = in.U32();
    for (std::uint32_t& v : m_uiParam)
        v = in.U32();
    // On 0 the members have already been overwritten.
    return in.Ok() ? 1 : 0;
}

int CQelPLHeatHazeObject::SaveIntoFile(FILE* pFile)
{
    CQelRecordWriter out(pFile);
    for (const RwV3d& v : m_vCorner)
        out.Vec(v);
    out.U32(m_uiValue);
    for (std::uint32_t v : m_uiParam)
        out.U32(v);
    return 1;
}

long CQelPLHeatHazeObject::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    in.Skip(kRecordSize);
    return in.Result();
}
