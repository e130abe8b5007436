// CQelPLCharacterProperty: one character record of the property file, its
// fixed parts as raw blocks.
#include "presentation/character/QelPLCharacterProperty.h"

#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "presentation/character/QelCharacterXMLScript.h"
#include "shared/io/QelSerializer.h"
#include "shared/io/QelSerializerReader.h"

// Moves a character property between its three forms: a model script named by an XML node, the
// record in memory, and a flat binary record. Load resolves the script path and lets the script
// reader fill the property, while LoadSerialize and SaveSerialize handle the binary form. Those
// two are mirror images: a field added, dropped or moved in one needs the same change in the
// other, or each later field is read from the wrong place.
unsigned int CQelPLCharacterProperty::m_strVer = 0;
std::string CQelPLCharacterProperty::m_strCharacterDataPath = "./devdata/character/";

namespace {

RwV3d readVec(CQelSerializerReader& r)
{
    RwV3d v{};
    v.x = r.F32();
    v.y = r.F32();
    v.z = r.F32();
    return v;
}

void writeVec(CQelSerializer& s, const RwV3d& v)
{
    s << v.x << v.y << v.z;
}

} // namespace

int CQelPLCharacterProperty::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    std::string path;
    if (!ScriptPathOf(pDoc, pNode, m_strCharacterDataPath, path))
        return 0;
    // The animation table is emptied before the script is read, so entries of an earlier load do
    // not mix with the new ones. A node that gives no path returns above and leaves the table as
    // it was.
    m_TypeAnimTable.Destroy();
    CQelCharacterXMLScript script;
    if (script.LoadCharacterScript(path.c_str(), this))
        return 1;
    QelLogFilePrintArgs("[ModelTool] %s Load Fail", path.c_str());
    RWS_ASSERT(false, "[ModelTool] " << path << " Load Fail");
    return 0;
}

// Writes nothing and reports success; the property is stored through SaveSerialize.
int CQelPLCharacterProperty::Save(CQelXMLDoc*, IXMLDOMNode*)
{
    return 1;
}

CQelPLCharacterProperty::~CQelPLCharacterProperty()
{
    // Both vectors hold owning raw pointers, which is why the class forbids copying: two copies
    // would delete the same records.
    for (SEventLinkEffect* pLink : m_vecLinkEffect)
        delete pLink;
    for (auto* pOpaque : m_vecOpaqueRecord)
        delete pOpaque;
}

// Departure [cut-property-record-refused]: a record cut short or counting more bones than a model
// holds reads as failed, and the set stops there, where the design files it with defaults for what
// was missing and reads every later record of the file as an empty one.
bool CQelPLCharacterProperty::LoadSerialize(CQelSerializer& serializer)
{
    if (!CQelPLProperty::LoadSerialize(serializer))
        return false;
    CQelSerializerReader r(serializer);
    m_uiFlag = r.U32();
    m_strTexturePath = r.String();
    m_strSoundPath = r.String();
    m_strMeshFileName = r.String();
    m_strMeshPath = r.String();
    m_fAlphaDist = r.F32();
    LoadLinkEffects(r, m_vecLinkEffect);
    // The table reads from the serializer directly, not through r, so a failure r has already met
    // must be caught before handing over.
    if (!r.Ok() || !m_TypeAnimTable.LoadSerialize(serializer))
        return false;
    STypeBoneData& bones = m_TypeBoneData;
    // The stored order differs from the order of STypeBoneData's members, so the fields are read
    // one by one and not as a block.
    bones.bBoneScale = r.I32();
    bones.bBaseScale = r.I32();
    bones.nBoneCount = r.I32();
    bones.vPosOffset = readVec(r);
    // More entries than the array holds would be written past it.
    if (bones.nBoneCount < 0 || bones.nBoneCount > kMaxBoneScale)
        return false;
    // The count is stored even when the flag is 0, but the entries follow only when it is set. At
    // the limit of 90 bones the block is 90 * 20 = 1800 bytes.
    if (bones.bBoneScale)
        r.Bytes(bones.BoneScale, bones.nBoneCount * static_cast<int>(sizeof(STypeBoneEntry)));
    if (bones.bBaseScale)
        bones.vBaseScale = readVec(r);
    m_bboxAnim.sup = readVec(r);
    m_bboxAnim.inf = readVec(r);
    const std::uint32_t opaque = r.Count(28);
    // Testing the reader on each round stops the allocations at the first failed read, whatever
    // count the record claims. A record is owned by the vector once pushed, so the destructor
    // frees it even when the load fails.
    for (std::uint32_t i = 0; r.Ok() && i < opaque; ++i) {
        auto* pRecord = new std::array<std::uint8_t, 28>{};
        r.Bytes(pRecord->data(), 28);
        m_vecOpaqueRecord.push_back(pRecord);
    }
    m_vUICameraPos = readVec(r);
    m_vUICameraLookAt = readVec(r);
    m_fWalkAnimSpeed = r.F32();
    m_fRunAnimSpeed = r.F32();
    return r.Ok();
}

void CQelPLCharacterProperty::SaveSerialize(CQelSerializer& s)
{
    CQelPLProperty::SaveSerialize(s);
    s << m_uiFlag << m_strTexturePath.c_str() << m_strSoundPath.c_str() << m_strMeshFileName.c_str()
      << m_strMeshPath.c_str() << m_fAlphaDist;
    SaveLinkEffects(s, m_vecLinkEffect);
    m_TypeAnimTable.SaveSerialize(s);
    const STypeBoneData& bones = m_TypeBoneData;
    s << bones.bBoneScale << bones.bBaseScale << bones.nBoneCount;
    writeVec(s, bones.vPosOffset);
    if (bones.bBoneScale)
        s.In(bones.BoneScale, bones.nBoneCount * static_cast<int>(sizeof(STypeBoneEntry)));
    if (bones.bBaseScale)
        writeVec(s, bones.vBaseScale);
    writeVec(s, m_bboxAnim.sup);
    writeVec(s, m_bboxAnim.inf);
    // The cast fixes the width of the stored count, which would otherwise follow the platform's
    // size_t.
    s << static_cast<unsigned int>(m_vecOpaqueRecord.size());
    for (const auto* pRecord : m_vecOpaqueRecord)
        s.In(pRecord->data(), 28);
    writeVec(s, m_vUICameraPos);
    writeVec(s, m_vUICameraLookAt);
    s << m_fWalkAnimSpeed << m_fRunAnimSpeed;
}
