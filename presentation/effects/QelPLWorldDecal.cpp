// CQelPLWorldDecal's record in a sector: texture name, eleven values, position.
#include "presentation/effects/QelPLWorldDecal.h"

#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"

namespace {

// Reads, writes and passes over one decal record of a sector. Load fills a plain struct and needs
// no decal object, while SaveIntoFile writes from m_sProp, so SetDecalProp has to come first or
// the defaults are written. All three functions share this name limit and one field order, and
// must change together.
constexpr std::uint32_t kDecalMaxName = 127;

} // namespace

int CQelPLWorldDecal::Load(sDECAL_PROP_PARAM& sParam, FILE* pFile)
{
    CQelRecordReader in(pFile);
    sParam.strTexture = in.Name(kDecalMaxName);
    sParam.fRotate = in.F32();
    sParam.fScale = in.F32();
    sParam.fSizeX = in.F32();
    sParam.fSizeZ = in.F32();
    sParam.fVisibleDistance = in.F32();
    sParam.fAnimSpeed = in.F32();
    sParam.fAnimValue = in.F32();
    sParam.uiAnimKind = in.U32();
    sParam.bAnimSwitch = in.U32();
    sParam.uiPlacement = in.U32();
    in.Bytes(sParam.byColor, 4);
    sParam.vPos = in.Vec();
    return in.Ok() ? 1 : 0;
}

int CQelPLWorldDecal::SaveIntoFile(FILE* pFile)
{
    CQelRecordWriter out(pFile);
    out.Name(m_sProp.strTexture, kDecalMaxName);
    out.F32(m_sProp.fRotate);
    out.F32(m_sProp.fScale);
    out.F32(m_sProp.fSizeX);
    out.F32(m_sProp.fSizeZ);
    out.F32(m_sProp.fVisibleDistance);
    out.F32(m_sProp.fAnimSpeed);
    out.F32(m_sProp.fAnimValue);
    out.U32(m_sProp.uiAnimKind);
    out.U32(m_sProp.bAnimSwitch);
    out.U32(m_sProp.uiPlacement);
    out.Bytes(m_sProp.byColor, 4);
    out.Vec(GetPosition());
    return 1;
}

long CQelPLWorldDecal::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    in.SkipName(kDecalMaxName);
    // Seven floats, three 32-bit values and four colour bytes make 28 + 12 + 4 = 44; the position
    // adds 12.
    in.Skip(44 + 12);
    return in.Result();
}
