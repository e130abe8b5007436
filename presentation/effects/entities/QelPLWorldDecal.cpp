// CQelPLWorldDecal's record in a sector: texture name, eleven values, position.
#include "presentation/effects/entities/QelPLWorldDecal.h"

#include <algorithm>

#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"

namespace {

// The longest name kept in a record. Reading, writing and skipping must pass the same limit.
constexpr std::uint32_t kDecalMaxName = 127;

} // namespace

// Reads the fields in the order SaveIntoFile writes them. The stream is checked once at the end,
// so on a return of 0 the parameter has still been overwritten and its contents should not be
// used.
int CQelPLWorldDecal::Load(sDECAL_PROP_PARAM& sParam, FILE* pFile)
{
    CQelRecordReader in(pFile);
    sParam.strTexture = in.Name(kDecalMaxName);
    sParam.nNameLen = static_cast<std::int32_t>(sParam.strTexture.size()) + 1;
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

void CQelPLWorldDecal::GetProp(sDECAL_PROP_PARAM& sParam)
{
    sParam.nNameLen = GetNameLen();
    const char* pName = GetName() != nullptr ? GetName() : "";
    // The stored length counts one more than the characters, so a length of 6 keeps 5; 1 or less
    // gives an empty name.
    const std::size_t keep = sParam.nNameLen > 1 ? static_cast<std::size_t>(sParam.nNameLen - 1) : 0;
    sParam.strTexture = std::string(pName).substr(0, std::min<std::size_t>(keep, kDecalMaxName));
    sParam.fRotate = GetRotateAngle();
    sParam.fScale = GetBaseScale();
    sParam.fSizeX = GetSize().x;
    sParam.fSizeZ = GetSize().z;
    sParam.fVisibleDistance = GetVisibleDist();
    const unsigned int flags = GetDecalFlags();
    const SQelPrtStdEmitterPrtUVAnim& scroll = GetUVChunk();
    float fAngle = 0.0f, fTime = 0.0f, fStart = 0.0f, fEnd = 0.0f;
    sParam.bAnimSwitch = 1;
    // A record has room for one action, so the order of these tests decides: a texture scroll
    // comes before rotation, and rotation before scaling. The size of the maximum offset tells
    // kind 0 from kind 1.
    if ((flags & kUVAnimAction) && scroll.fMaxOffset < 0.01f) {
        sParam.uiAnimKind = 0;
        sParam.fAnimSpeed = scroll.fSpeed;
        sParam.fAnimValue = scroll.fMaxOffset;
    } else if ((flags & kUVAnimAction) && scroll.fMaxOffset > 0.01f) {
        sParam.uiAnimKind = 1;
        sParam.fAnimSpeed = scroll.fSpeed;
        sParam.fAnimValue = scroll.fMaxOffset;
    } else if (flags & kRotateAction) {
        GetRotateActionValue(fAngle, fTime);
        sParam.uiAnimKind = 2;
        sParam.fAnimSpeed = fTime;
        sParam.fAnimValue = fAngle;
    } else if (flags & kSizeAction) {
        // Only the end scale and the time fit the record's two values; the start scale is read and
        // dropped.
        GetScaleActionValue(fStart, fEnd, fTime);
        sParam.uiAnimKind = 3;
        sParam.fAnimSpeed = fTime;
        sParam.fAnimValue = fEnd;
    } else {
        // As an unsigned value this is 4294966297, the same 32 bits as a signed -999, matching the
        // marker in the two floats.
        sParam.uiAnimKind = static_cast<std::uint32_t>(-999);
        sParam.fAnimSpeed = sParam.fAnimValue = -999.0f;
        sParam.bAnimSwitch = 0;
    }
    // All three surface flags are tested together, so only these exact combinations get a number.
    // Water alone, or water with terrain, falls to 999.
    switch (flags & (kOnObjects | kOnTerrain | kOnWater)) {
    case kOnTerrain: sParam.uiPlacement = 0; break;
    case kOnObjects: sParam.uiPlacement = 1; break;
    case kOnTerrain | kOnObjects: sParam.uiPlacement = 2; break;
    case kOnObjects | kOnWater: sParam.uiPlacement = 3; break;
    default: sParam.uiPlacement = 999; break;
    }
    const RwRGBA& colour = GetRGBA();
    sParam.byColor[0] = colour.red;
    sParam.byColor[1] = colour.green;
    sParam.byColor[2] = colour.blue;
    sParam.byColor[3] = colour.alpha;
    sParam.vPos = GetPosition();
}

// Takes a fresh snapshot through GetProp, so the record shows the decal's present state and not
// the values it was loaded with.
int CQelPLWorldDecal::SaveIntoFile(FILE* pFile)
{
    sDECAL_PROP_PARAM sProp;
    GetProp(sProp);
    CQelRecordWriter out(pFile);
    out.Name(sProp.strTexture, kDecalMaxName);
    out.F32(sProp.fRotate);
    out.F32(sProp.fScale);
    out.F32(sProp.fSizeX);
    out.F32(sProp.fSizeZ);
    out.F32(sProp.fVisibleDistance);
    out.F32(sProp.fAnimSpeed);
    out.F32(sProp.fAnimValue);
    out.U32(sProp.uiAnimKind);
    out.U32(sProp.bAnimSwitch);
    out.U32(sProp.uiPlacement);
    out.Bytes(sProp.byColor, 4);
    out.Vec(sProp.vPos);
    return 1;
}

long CQelPLWorldDecal::SkipToFile(FILE* pFile)
{
    CQelRecordReader in(pFile);
    in.SkipName(kDecalMaxName);
    // After the name come seven floats, three integers and four colour bytes, 28 + 12 + 4 = 44,
    // then 12 for the position. A field added to Load and SaveIntoFile must be counted here, or
    // the next record would be read from the wrong place.
    in.Skip(44 + 12);
    return in.Result();
}
