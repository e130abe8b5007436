// CQelPLObjectProperty: the set record and the object script by name.
#include "presentation/world/object/QelPLObjectProperty.h"

#include "core/QelLog.h"
#include "presentation/world/object/QelPLObjectXMLScript.h"
#include "shared/io/QelSerializer.h"
#include "shared/io/QelSerializerReader.h"

// Fills an object kind from either a binary set record or an object script, and writes both forms
// back. SaveSerialize and LoadSerialize must name the same fields in the same order, because the
// record carries no field names. Three structs go in as raw memory, so a changed size here means a
// changed file format. The script route hands the property to a short-lived CQelPLObjectXMLScript,
// which fills its fields directly.
static_assert(sizeof(SEventSound) == 292, "the set stores the sound record as its bytes");
static_assert(sizeof(SEventLinkEffect) == 88, "the set stores link effects as their bytes");
static_assert(sizeof(RwBBox) == 24, "the set stores the box as its bytes");

std::string CQelPLObjectProperty::m_strObjectDataPath = "devdata/Object/";
std::string CQelPLObjectProperty::m_strMeshPath;
std::string CQelPLObjectProperty::m_strTexPath = "texture/object/";
std::string CQelPLObjectProperty::m_strAniPath;
unsigned int CQelPLObjectProperty::m_strVer = 0;

CQelPLObjectProperty::~CQelPLObjectProperty()
{
    ClearLinkEffects();
    m_TypeAnimTable.Destroy();
}

void CQelPLObjectProperty::ClearLinkEffects()
{
    // The vector owns its raw pointers. Clearing it after the deletes keeps the destructor from
    // deleting them again.
    for (SEventLinkEffect* pLink : m_vecLinkEffect)
        delete pLink;
    m_vecLinkEffect.clear();
}

int CQelPLObjectProperty::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    std::string path;
    // A node that yields no path fails without a log line; only a script that could not be loaded
    // is logged.
    if (!ScriptPathOf(pDoc, pNode, m_strObjectDataPath, path))
        return 0;
    if (LoadScript(path.c_str()))
        return 1;
    QelLogFilePrintArgs("Not Find Object File: %s", path.c_str());
    return 0;
}

int CQelPLObjectProperty::Save(CQelXMLDoc*, IXMLDOMNode*)
{
    return 1;
}

int CQelPLObjectProperty::LoadScript(const char* pPath)
{
    // Done before the script is opened, so a failed load does not bring the earlier trigger
    // animations back.
    m_TypeAnimTable.Destroy();
    CQelPLObjectXMLScript script;
    return script.LoadObjectScript(pPath, this);
}

int CQelPLObjectProperty::SaveScript(const std::string& strPath)
{
    CQelPLObjectXMLScript script;
    return script.SaveObjectScript(strPath.c_str(), this);
}

void CQelPLObjectProperty::SaveSerialize(CQelSerializer& s)
{
    CQelPLProperty::SaveSerialize(s);
    s << m_uiFlag << m_strMeshFileName.c_str() << m_strUVAnimFileName.c_str() << m_strAnimFileName.c_str()
      << m_strCollisionMeshName.c_str();
    SaveLinkEffects(s, m_vecLinkEffect);
    s.In(&m_bbox, sizeof(RwBBox));
    s << m_bEnablePathCollision << m_bEnableShadow << m_fUVAnimSpeed << m_fCullingDistance << m_eObjectType
      << m_bApplyPVS;
    s.In(&m_SoundProp, sizeof(SEventSound));
    m_TypeAnimTable.SaveSerialize(s);
}

bool CQelPLObjectProperty::LoadSerialize(CQelSerializer& serializer)
{
    m_TypeAnimTable.Destroy();
    ClearLinkEffects();
    if (!CQelPLProperty::LoadSerialize(serializer))
        return false;
    CQelSerializerReader r(serializer);
    m_uiFlag = r.U32();
    m_strMeshFileName = r.String();
    // SaveSerialize writes no folders at this point, so the kind takes the class's current ones,
    // which must be set before the record is read.
    m_strOwnMeshPath = m_strMeshPath;
    m_strOwnTexPath = m_strTexPath;
    m_strOwnAniPath = m_strAniPath;
    m_strUVAnimFileName = r.String();
    m_strAnimFileName = r.String();
    m_strCollisionMeshName = r.String();
    LoadLinkEffects(r, m_vecLinkEffect);
    // Failure is tested before each raw block and not after each field, so a false return can
    // leave the property partly overwritten.
    if (!r.Ok() || !r.Bytes(&m_bbox, sizeof(RwBBox)))
        return false;
    m_bEnablePathCollision = r.I32();
    m_bEnableShadow = r.I32();
    m_fUVAnimSpeed = r.F32();
    m_fCullingDistance = r.F32();
    m_eObjectType = r.I32();
    m_bApplyPVS = r.I32();
    if (!r.Ok() || !r.Bytes(&m_SoundProp, sizeof(SEventSound)))
        return false;
    // The names are fixed fields of the file: each keeps its terminator whatever the bytes said.
    for (char* pName :
         {m_SoundProp.chSoundName, m_SoundProp.chSoundName2, m_SoundProp.chSoundName3, m_SoundProp.chSoundName4})
        pName[63] = '\0';
    return m_TypeAnimTable.LoadSerialize(serializer);
}
