// CQelPLObject's own part of a sector record: type properties, identifiers,
// projected shadows, light attachments and lightmaps, read, written and
// skipped by the same rules.
#include "presentation/QelPLObject.h"

#include <cstring>

#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"
#include "presentation/core/QelWorldParam.h"

namespace {

// Moves the object's own part of a sector record between file and memory, and can step over it
// without keeping anything. Loading, saving and skipping walk the fields in the same order, so a
// layout change has to be made in all three. Loading and skipping choose the layout by
// WorldLoadVer, saving by WorldSaveVer. The object type must be known beforehand, since it decides
// whether a type property block comes first, and the world type decides whether a flag precedes
// the lightmap part.
constexpr std::uint32_t kObjectMaxName = 127;
constexpr std::uint32_t kObjectMaxShortName = 31;
constexpr std::size_t kObjectOldShadowName = 32;

bool objectIsCurrent(const char* pVersion)
{
    // Only an exact match counts as current; "1.5" would take the older layout too.
    return std::strcmp(pVersion, "1.4") == 0;
}

bool objectHasTypeProperty(unsigned int uiObjectType)
{
    return uiObjectType == QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE || uiObjectType == QEL_OBJECT_TYPE_MINI_INDOOR_OPEN;
}

} // namespace

void CQelPLObject::ReadShadows(CQelRecordReader& in, bool bCurrent)
{
    const std::uint32_t n = in.Count(76);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        sQEL_OBJECT_SHADOW shadow;
        shadow.strTexture = bCurrent ? in.Name(kObjectMaxShortName) : in.FixedName(kObjectOldShadowName);
        shadow.fHalfWidth = in.F32();
        in.Matrix(shadow.matProjection);
        shadow.iSize = in.Square();
        // Widening to 64 bits comes before the multiplication, so a large size cannot overflow
        // int. A 64 by 64 shadow takes 12288 bytes in the current layout and 16384 in the older
        // one.
        const std::int64_t texels = static_cast<std::int64_t>(shadow.iSize) * shadow.iSize * (bCurrent ? 3 : 4);
        // Checked before resize, so a damaged size fails the read instead of asking for a huge
        // buffer.
        if (texels > in.Left()) {
            in.Fail();
            return;
        }
        shadow.vecTexel.resize(static_cast<std::size_t>(texels));
        in.Bytes(shadow.vecTexel.data(), texels);
        m_vecShadow.push_back(std::move(shadow));
    }
}

void CQelPLObject::ReadLights(CQelRecordReader& in, bool bCurrent)
{
    // 48 bytes is a light without name and colour: 8 for two values, 24 for two vectors and 16 for
    // four parameters.
    const std::uint32_t n = in.Count(48);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        sQEL_OBJECT_LIGHT_ATTACH light;
        if (bCurrent)
            light.strName = in.Name(kObjectMaxName);
        light.uiValue[0] = in.U32();
        light.uiValue[1] = in.U32();
        light.vFirst = in.Vec();
        light.vSecond = in.Vec();
        if (bCurrent)
            in.Bytes(light.byColor, 4);
        for (std::uint32_t& v : light.uiParam)
            v = in.U32();
        m_vecLightAttach.push_back(std::move(light));
    }
}

void CQelPLObject::ReadLightmap(CQelRecordReader& in, bool bCurrent)
{
    m_uiAtomicLightmapFlags = in.U32();
    m_uiMaterialLightmapFlags = in.U32();
    const std::uint32_t n = in.Count(4);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        sQEL_OBJECT_LIGHTMAP_ATOMIC atomic;
        atomic.bPresent = in.Flag();
        if (atomic.bPresent) {
            if (bCurrent) {
                atomic.strAtomic = in.Name(kObjectMaxName);
                atomic.strTexture = in.Name(kObjectMaxName);
            }
            const std::uint32_t uvs = in.Count(8);
            atomic.vecUV.resize(static_cast<std::size_t>(uvs) * 2);
            for (float& f : atomic.vecUV)
                f = in.F32();
        }
        m_vecLightmapAtomic.push_back(std::move(atomic));
    }
}

int CQelPLObject::LoadFromFile(FILE* pFile, EActiveWorldType eWorldType)
{
    CQelRecordReader in(pFile);
    const bool bCurrent = objectIsCurrent(g_sQelWorldParam.WorldLoadVer);
    // Emptied first because the Read functions append; a second load would otherwise add to the
    // old lists.
    m_vecTypeProperty.clear();
    m_vecShadow.clear();
    m_vecLightAttach.clear();
    m_vecLightmapAtomic.clear();
    if (objectHasTypeProperty(m_uiObjectType)) {
        m_vecTypeProperty.resize(kTypePropertySize);
        in.Bytes(m_vecTypeProperty.data(), kTypePropertySize);
    }
    m_uiObjectID = in.U32();
    m_uiObjectSerialID = in.U32();
    m_uiObjectUserID = in.U32();
    SetVisibleCullingDistance(in.F32());
    // Bits are added, so flags set before the load survive; SaveIntoFile writes only those in
    // kRecordFlags.
    m_uiFlags |= in.U32();
    ReadShadows(in, bCurrent);
    m_bExtra = in.Flag() ? 1 : 0;
    if (m_bExtra)
        m_uiExtra = in.U32();
    ReadLights(in, bCurrent);
    // For AW_RWWORLD the test stops before in.Flag(), because such a record stores no flag and
    // lightmap data always follows. Reading one would shift the later fields.
    m_bLightmap = eWorldType == AW_RWWORLD || in.Flag() ? 1 : 0;
    if (m_bLightmap)
        ReadLightmap(in, bCurrent);
    // On 0 the object may hold part of a record, as nothing is rolled back.
    return in.Ok() ? 1 : 0;
}

int CQelPLObject::SaveIntoFile(FILE* pFile, EActiveWorldType eWorldType)
{
    CQelRecordWriter out(pFile);
    const bool bCurrent = objectIsCurrent(g_sQelWorldParam.WorldSaveVer);
    if (objectHasTypeProperty(m_uiObjectType)) {
        // Brings the block to its fixed length, padded with zeros when none was loaded, so that
        // the next field lies where LoadFromFile expects it.
        m_vecTypeProperty.resize(kTypePropertySize);
        out.Bytes(m_vecTypeProperty);
    }
    // An object without a serial takes the next one and keeps it: with the counter at 12 it
    // becomes 12 and the counter 13, and a later save writes 12 again.
    if (m_uiObjectSerialID == kNoSerialID)
        m_uiObjectSerialID = g_sQelWorldParam.WorldObjectSerialID++;
    out.U32(m_uiObjectID);
    out.U32(m_uiObjectSerialID);
    out.U32(m_uiObjectUserID);
    out.F32(GetVisibleCullingDistance());
    out.U32(m_uiFlags & kRecordFlags);
    out.U32(static_cast<std::uint32_t>(m_vecShadow.size()));
    for (const sQEL_OBJECT_SHADOW& shadow : m_vecShadow) {
        if (bCurrent)
            out.Name(shadow.strTexture, kObjectMaxShortName);
        else
            out.FixedName(shadow.strTexture, kObjectOldShadowName);
        out.F32(shadow.fHalfWidth);
        out.Matrix(shadow.matProjection);
        out.I32(shadow.iSize);
        out.Bytes(shadow.vecTexel);
    }
    out.U32(m_bExtra ? 1u : 0u);
    if (m_bExtra)
        out.U32(m_uiExtra);
    out.U32(static_cast<std::uint32_t>(m_vecLightAttach.size()));
    for (const sQEL_OBJECT_LIGHT_ATTACH& light : m_vecLightAttach) {
        if (bCurrent)
            out.Name(light.strName, kObjectMaxName);
        out.U32(light.uiValue[0]);
        out.U32(light.uiValue[1]);
        out.Vec(light.vFirst);
        out.Vec(light.vSecond);
        if (bCurrent)
            out.Bytes(light.byColor, 4);
        for (std::uint32_t v : light.uiParam)
            out.U32(v);
    }
    if (eWorldType != AW_RWWORLD) {
        out.U32(m_bLightmap ? 1u : 0u);
        if (!m_bLightmap)
            return 1;
    }
    out.U32(m_uiAtomicLightmapFlags);
    out.U32(m_uiMaterialLightmapFlags);
    out.U32(static_cast<std::uint32_t>(m_vecLightmapAtomic.size()));
    for (const sQEL_OBJECT_LIGHTMAP_ATOMIC& atomic : m_vecLightmapAtomic) {
        out.U32(atomic.bPresent ? 1u : 0u);
        if (!atomic.bPresent)
            continue;
        if (bCurrent) {
            out.Name(atomic.strAtomic, kObjectMaxName);
            out.Name(atomic.strTexture, kObjectMaxName);
        }
        // The count is in pairs; an odd last float is left out here and by the loop, so 7 floats
        // give 3 pairs.
        out.U32(static_cast<std::uint32_t>(atomic.vecUV.size() / 2));
        for (std::size_t i = 0; i + 1 < atomic.vecUV.size(); i += 2) {
            out.F32(atomic.vecUV[i]);
            out.F32(atomic.vecUV[i + 1]);
        }
    }
    return 1;
}

void CQelPLObject::SkipOwnData(CQelRecordReader& in, EActiveWorldType eWorldType, unsigned int uiObjectType)
{
    const bool bCurrent = objectIsCurrent(g_sQelWorldParam.WorldLoadVer);
    if (objectHasTypeProperty(uiObjectType))
        in.Skip(kTypePropertySize);
    // Three identifiers, the culling distance and the flags, at 4 bytes each.
    in.Skip(20);
    const std::uint32_t shadows = in.Count(76);
    for (std::uint32_t i = 0; i < shadows && in.Ok(); ++i) {
        if (bCurrent)
            in.SkipName(kObjectMaxShortName);
        else
            in.Skip(kObjectOldShadowName);
        in.Skip(68);
        const std::int64_t s = in.Square();
        in.Skip(s * s * (bCurrent ? 3 : 4));
    }
    if (in.Flag())
        in.Skip(4);
    const std::uint32_t lights = in.Count(48);
    for (std::uint32_t i = 0; i < lights && in.Ok(); ++i) {
        if (bCurrent)
            in.SkipName(kObjectMaxName);
        in.Skip(32);
        if (bCurrent)
            in.Skip(4);
        in.Skip(16);
    }
    // As in LoadFromFile, the flag is consumed only when the world type stores one; a cleared flag
    // ends the record.
    if (eWorldType != AW_RWWORLD && !in.Flag())
        return;
    in.Skip(8);
    const std::uint32_t atomics = in.Count(4);
    for (std::uint32_t i = 0; i < atomics && in.Ok(); ++i) {
        if (!in.Flag())
            continue;
        if (bCurrent) {
            in.SkipName(kObjectMaxName);
            in.SkipName(kObjectMaxName);
        }
        const std::uint32_t uvs = in.Count(8);
        in.Skip(static_cast<std::int64_t>(uvs) * 8);
    }
}

long CQelPLObject::SkipToFile(FILE* pFile, EActiveWorldType eWorldType, unsigned int uiObjectType)
{
    CQelRecordReader in(pFile);
    SkipOwnData(in, eWorldType, uiObjectType);
    return in.Result();
}
