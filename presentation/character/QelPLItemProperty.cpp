// CQelPLItemProperty: one item record of the property file and the item script by name.
#include "presentation/character/QelPLItemProperty.h"

#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLItemXMLScript.h"
#include "shared/io/QelSerializer.h"
#include "shared/io/QelSerializerReader.h"
#include "shared/xml/QelXMLDoc.h"

// Fills an item record from the script an XML node names or from a binary stream; only the binary
// form is written back. LoadSerialize and SaveSerialize must keep the same field order, because
// the stream is read purely by position.
unsigned int CQelPLItemProperty::m_strVer = 0;
std::string CQelPLItemProperty::m_strItemDataPath;

CQelPLItemProperty::~CQelPLItemProperty()
{
    m_TypeAnimTable.Destroy();
    // The property owns its link effects, so each pointer in the list must come from new and have
    // no other owner.
    for (SEventLinkEffect* pLink : m_vecLinkEffect)
        delete pLink;
}

int CQelPLItemProperty::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    std::string path;
    if (!ScriptPathOf(pDoc, pNode, m_strItemDataPath, path))
        return 0;
    // Drops the animations of an earlier load, so they are gone even when the script then fails.
    m_TypeAnimTable.Destroy();
    CQelPLItemXMLScript script;
    if (script.LoadItemScript(path.c_str(), this))
        return 1;
    QelLogFilePrintArgs("[ModelTool] %s Load Fail", path.c_str());
    return 0;
}

int CQelPLItemProperty::Save(CQelXMLDoc*, IXMLDOMNode*)
{
    return 1;
}

// Departure [cut-property-record-refused]: a record cut short reads as failed.
bool CQelPLItemProperty::LoadSerialize(CQelSerializer& serializer)
{
    if (!CQelPLProperty::LoadSerialize(serializer))
        return false;
    CQelSerializerReader r(serializer);
    m_uiFlag = r.U32();
    LoadLinkEffects(r, m_vecLinkEffect);
    // Copied as raw bytes, which makes the struct's layout part of the stored format.
    if (r.Ok() && r.Bytes(&m_eventTrace, sizeof(SEventTrace))) {
        m_eventTrace.strStartBoneName[31] = '\0';
        m_eventTrace.strEndBoneName[31] = '\0';
        m_eventTrace.strTexture[31] = '\0';
    }
    m_strMeshPath = r.String();
    m_strMeshFileName = r.String();
    m_eResType = r.I32();
    m_eSlotType = r.I32();
    // The table reads from the serializer itself, so an earlier failure has to stop the load here.
    if (!r.Ok() || !m_TypeAnimTable.LoadSerialize(serializer))
        return false;
    m_vAttachOffset.x = r.F32();
    m_vAttachOffset.y = r.F32();
    m_vAttachOffset.z = r.F32();
    m_bTraceEnable = r.I32();
    if (r.Bytes(&m_UpgradeEffect, sizeof(SUpgradeEffectProperty))) {
        // A name filling all 32 bytes has no terminator; this cuts it to 31 characters.
        m_UpgradeEffect.szBone1[31] = '\0';
        m_UpgradeEffect.szBone2[31] = '\0';
        for (auto& name : m_UpgradeEffect.szEffectName)
            name[31] = '\0';
    }
    return r.Ok();
}

void CQelPLItemProperty::SaveSerialize(CQelSerializer& s)
{
    CQelPLProperty::SaveSerialize(s);
    s << m_uiFlag;
    SaveLinkEffects(s, m_vecLinkEffect);
    s.In(&m_eventTrace, sizeof(SEventTrace));
    s << m_strMeshPath.c_str() << m_strMeshFileName.c_str() << m_eResType << m_eSlotType;
    m_TypeAnimTable.SaveSerialize(s);
    s << m_vAttachOffset.x << m_vAttachOffset.y << m_vAttachOffset.z << m_bTraceEnable;
    s.In(&m_UpgradeEffect, sizeof(SUpgradeEffectProperty));
}
