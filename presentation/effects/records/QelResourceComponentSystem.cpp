/*
 * Reads the fields every effect part shares, in the exact order the file stores them. Flag bits
 * and the file version decide which blocks are present, so CQelEffectFileVersion::m_nVersion must
 * be set before a load. Errors gather in the reader and are reported once at the end, and the two
 * matrices are built from whatever was read.
 */
#include "presentation/effects/records/QelResourceComponentSystem.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/RwMatrixOps.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/effects/records/QelEffectFileVersion.h"
#include "presentation/effects/records/QelResourceEffectBlocks.h"

namespace qel_effect_record_detail {

// Names are held in a buffer of 512 bytes by the tools that wrote them.
constexpr std::uint32_t kMaxStoredText = 511;

// Turns about x, then y, then z, and moves last, so the position itself is not turned: a part at
// (5, 0, 0) stays there whatever its angles.
void BuildMatrix(RwMatrix& matrix, const RwV3d& vRotate, const RwV3d& vPosition)
{
    matrix = kQelResourceIdentity;
    // Most parts sit unturned at the effect's origin.
    if (vRotate.x == 0.0f && vRotate.y == 0.0f && vRotate.z == 0.0f) {
        matrix.pos = vPosition;
        return;
    }
    RwMatrixRotate(&matrix, &CQelPLGlobal::m_vXAxisV3, vRotate.x, CombinePostConcat);
    RwMatrixRotate(&matrix, &CQelPLGlobal::m_vYAxisV3, vRotate.y, CombinePostConcat);
    RwMatrixRotate(&matrix, &CQelPLGlobal::m_vZAxisV3, vRotate.z, CombinePostConcat);
    RwMatrixTranslate(&matrix, &vPosition, CombinePostConcat);
}

// Fixed name fields come raw from the file and may fill their array; this cuts the last character
// so they can be read as C strings.
template <std::size_t N>
void Terminate(char (&text)[N])
{
    text[N - 1] = '\0';
}

// A run of 32-bit fields taken in one copy. As single reads would, a field
// the record no longer holds reads as 0 and fails the reader.
void ReadWords(CQelRecordReader& in, std::uint32_t* pWords, std::int64_t count)
{
    const std::int64_t whole = in.Ok() ? std::min(count, in.Left() / 4) : 0;
    if (whole > 0)
        in.Bytes(pWords, whole * 4);
    // The missing tail is zeroed, so callers never see uninitialised words even when the reader
    // has failed.
    std::fill(pWords + whole, pWords + count, 0u);
    if (whole < count)
        in.Fail();
    // The file is little-endian; on a big-endian host each word's bytes are reversed, 0x01000000
    // becoming 1.
    if constexpr (std::endian::native == std::endian::big)
        for (std::int64_t i = 0; i < whole; ++i)
            pWords[i] =
                (pWords[i] >> 24) | ((pWords[i] >> 8) & 0xFF00u) | ((pWords[i] << 8) & 0xFF0000u) | (pWords[i] << 24);
}

float Real(std::uint32_t word)
{
    return std::bit_cast<float>(word);
}

} // namespace qel_effect_record_detail

using namespace qel_effect_record_detail;

CQelResourceComponentSystem::CQelResourceComponentSystem(int nSystemType, const char* pName)
    : m_nSystemType(nSystemType), m_strSystemName(pName != nullptr ? pName : "")
{}

void CQelResourceComponentSystem::Destroy()
{
    m_MultiTexture.list.clear();
}

// A length of zero or less leaves strText as it was and is no error.
void CQelResourceComponentSystem::Load(CQelRecordReader& in, std::string& strText)
{
    const std::int32_t length = in.I32();
    if (length <= 0)
        return;
    if (static_cast<std::uint32_t>(length) > kMaxStoredText || length > in.Left()) {
        in.Fail();
        return;
    }
    strText.resize(static_cast<std::size_t>(length));
    in.Bytes(strText.data(), length);
    // Cuts at the first zero byte, as the stored length may count the terminator: "abc" stored as
    // 4 bytes ends up with size 3.
    strText.resize(std::strlen(strText.c_str()));
}

int CQelResourceComponentSystem::Load(FILE* pFile)
{
    CQelRecordReader in(pFile);
    return Load(in);
}

int CQelResourceComponentSystem::Load(CQelRecordReader& in)
{
    std::uint32_t head[6];
    ReadWords(in, head, 6);
    m_uiDataFlags = head[0];
    m_bSubSystem = head[1];
    m_bEternity = head[2];
    m_fStartTime = Real(head[3]);
    m_fLifeTime = Real(head[4]);
    m_uiPathFlag = head[5];
    // From here the layout varies: each optional block is read only if announced, since a wrong
    // choice would shift every field after it.
    if (m_uiPathFlag == kQelEffectPathFlag) {
        SQelSplinePathAction& path = m_SplinePathAction.Emplace();
        QelReadBlock(in, path);
        Terminate(path.strName);
    }
    if (m_uiDataFlags & kQelEffectFlagEndAction) {
        SQelEndAction& end = m_EndAction.Emplace();
        QelReadBlock(in, end);
        Terminate(end.strName);
    }
    if (m_uiDataFlags & kQelEffectFlagMultiTexture) {
        m_MultiTexture.fFirstDelay = in.F32();
        m_MultiTexture.bLoop = in.U32();
        // An entry takes at least its two times and its name's length.
        const std::uint32_t count = in.Count(12);
        m_MultiTexture.list.assign(count, SQelMultiTextureEntry{});
        for (SQelMultiTextureEntry& entry : m_MultiTexture.list) {
            entry.fTime = in.F32();
            entry.fTimeBias = in.F32();
            Load(in, entry.strTexture);
        }
    }
    // Blending, placement, snap and (from version 18) the sphere's radius.
    const bool radius = CQelEffectFileVersion::m_nVersion >= 18;
    std::uint32_t tail[12];
    ReadWords(in, tail, radius ? 12 : 11);
    // A stored 0 is taken as 1, so this is never 0 after a load.
    m_bAlphaBlend = tail[0] != 0 ? tail[0] : 1;
    m_nSrcBlend = tail[1];
    m_nDestBlend = tail[2];
    m_vPosition = RwV3d{Real(tail[3]), Real(tail[4]), Real(tail[5])};
    m_vRotate = RwV3d{Real(tail[6]), Real(tail[7]), Real(tail[8])};
    m_bGroundSnap = tail[9];
    m_fGroundOffset = Real(tail[10]);
    // Older files leave the radius at the value it had before the load.
    if (radius)
        m_fBoundingSphereRadius = Real(tail[11]);
    if (CQelEffectFileVersion::m_nVersion >= 101)
        in.Skip(4);
    BuildMatrix(m_matLocal, m_vRotate, m_vPosition);
    // Without a path block this reads the block's defaults.
    BuildMatrix(m_matPath, m_SplinePathAction->vOffsetRotate, m_SplinePathAction->vOffsetPos);
    return in.Ok() ? 1 : 0;
}

// Leaves the trail untouched when the version or flag says the file has none. It returns nothing,
// so a failed read shows only in the reader.
void CQelResourceComponentSystem::LoadTrail(CQelRecordReader& in, SQelPrtStdEmitterTrail& trail) const
{
    const unsigned int version = CQelEffectFileVersion::m_nVersion;
    if (version < 6 || !(m_uiDataFlags & 0x4000))
        return;
    QelReadBlock(in, trail);
    Terminate(trail.strTexture);
    // Tools of that time wrote 1000 for a ring they sized to 100.
    if (trail.nMaxEdgeCount == 1000)
        trail.nMaxEdgeCount = 100;
    // Passes over the extra bytes these versions store after the block, so that the next read
    // starts at the right field.
    if (version >= 103)
        in.Skip(308);
    else if (version == 102)
        in.Skip(4);
}
