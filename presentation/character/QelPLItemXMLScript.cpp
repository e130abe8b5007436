// The item script reader.
#include "presentation/character/QelPLItemXMLScript.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "presentation/character/QelPLItemParser.h"
#include "presentation/character/QelPLItemProperty.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLXMLScriptHelper.h"
#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/IXMLDOMNodeList.h"

namespace {

using Script = CQelPLXMLScriptHelper;

} // namespace

// Reads one item document into the property object passed in. LoadItemScript drives the work: it
// opens and loads the document, then runs the section readers in a fixed order, and each of them
// selects its nodes by a full path from the root and writes straight into the property. Text comes
// back as an optional value, so an absent element or attribute mostly turns into an empty string
// instead of an error. A failed load closes the document at once, but fields already written to
// the property stay written.
CQelPLItemXMLScript::CQelPLItemXMLScript() : m_pHelper(std::make_unique<CQelPLXMLScriptHelper>()) {}

CQelPLItemXMLScript::~CQelPLItemXMLScript()
{
    // After a successful load the document is still open, so this is where it gets closed.
    Destroy();
}

int CQelPLItemXMLScript::LoadItemScript(const char* path, CQelPLItemProperty* property)
{
    // The section readers after LoadHeader use the property without testing it, so this check
    // covers them.
    if (property == nullptr || path == nullptr)
        return 0;
    // The order matters because evaluation stops at the first failure: nothing is selected from a
    // document that was not created and loaded.
    if (!Create() || !Load(path) || !LoadHeader(property) || !LoadBody(property)) {
        Destroy();
        return 0;
    }
    LoadLinkEffect(property);
    if (!LoadAnimTable(property)) {
        Destroy();
        return 0;
    }
    LoadTraceEvent(property);
    if (!LoadUpgradeEffect(property)) {
        Destroy();
        return 0;
    }
    return 1;
}

int CQelPLItemXMLScript::LoadHeader(CQelPLItemProperty* property)
{
    if (property == nullptr)
        return 0;
    property->SetName(Script::Text(*this, "ITEM_SCRIPT/HEADER/NAME", 64).value_or(""));
    property->m_strMeshPath = Script::Text(*this, "ITEM_SCRIPT/HEADER/MESH_PATH", 64).value_or("");
    property->m_strMeshFileName = Script::Text(*this, "ITEM_SCRIPT/HEADER/MESH_FILE_NAME", 64).value_or("");
    property->SetFlag(static_cast<unsigned int>(Script::Int(Script::Text(*this, "ITEM_SCRIPT/HEADER/FLAG", 64))));
    return 1;
}

int CQelPLItemXMLScript::LoadBody(CQelPLItemProperty* property)
{
    property->m_eResType = Script::Int(Script::Text(*this, "ITEM_SCRIPT/BODY/ATTACH_TYPE", 4));
    property->m_eSlotType = Script::Int(Script::Text(*this, "ITEM_SCRIPT/BODY/SLOT_TYPE", 4));
    property->m_vAttachOffset =
        Helper_String2V3D(Script::Text(*this, "ITEM_SCRIPT/BODY/ATTACH_OFFSET", 64).value_or("").c_str());
    property->m_bTraceEnable = Script::Int(Script::Text(*this, "ITEM_SCRIPT/BODY/TRACE_ENABLE", 64));
    return 1;
}

int CQelPLItemXMLScript::LoadLinkEffect(CQelPLItemProperty* property)
{
    // Each EFFECT element becomes one heap record whose raw pointer goes to the property's list.
    // The list is not cleared first, so a second load into the same property adds to the records
    // already there.
    VyrXmlForEachNode(SelectNodeList("ITEM_SCRIPT/LINK_EFFECT/EFFECT"), [&](IXMLDOMNode* node) {
        auto* effect = new SEventLinkEffect();
        Script::CopyName(effect->chEffectName, Script::Attribute(*this, node, "NAME", 32).value_or(""));
        Script::CopyName(effect->chBoneName, Script::Attribute(*this, node, "BONE", 32).value_or(""));
        effect->bAttachBone = Script::Int(Script::Attribute(*this, node, "ATTACH_BONE", 4));
        effect->vOffsetPos = Helper_String2V3D(Script::Attribute(*this, node, "OFFSET_POS", 32).value_or("").c_str());
        property->m_vecLinkEffect.push_back(effect);
        return true;
    });
    return 1;
}

int CQelPLItemXMLScript::LoadAnimTable(CQelPLItemProperty* property)
{
    // The selected node is a counted reference, so it is released once its attribute has been
    // read. Without an ANIM_TABLE element the path keeps its earlier value.
    if (IXMLDOMNode* table = SelectSingleNode("ITEM_SCRIPT/ANIM_TABLE")) {
        property->m_TypeAnimTable.SetAnimPath(Script::Attribute(*this, table, "ANIM_PATH", 256).value_or(""));
        table->Release();
    }
    // KEY holds a word, not a number; the parser's matching table turns it into the key the
    // animation is filed under.
    const CQelMatchingTable& keywords = CQelPLItemParser::GetInstance()->GetTable();
    VyrXmlForEachNode(SelectNodeList("ITEM_SCRIPT/ANIM_TABLE/ANIM_DATA"), [&](IXMLDOMNode* node) {
        auto* data = new STypeAnimData();
        data->uiAnimKey = keywords.GetKey(Script::Attribute(*this, node, "KEY", 128).value_or(""));
        data->strAnimName = Script::Attribute(*this, node, "FILE", 256).value_or("");
        // atof gives 0 for empty text, so a record without PLAYTIME gets a play time of 0.
        data->fPlayTime =
            static_cast<float>(std::atof(Script::Attribute(*this, node, "PLAYTIME", 8).value_or("").c_str()));
        property->m_TypeAnimTable.Add(data->uiAnimKey, data);
        return true;
    });
    return 1;
}

void CQelPLItemXMLScript::LoadTraceEvent(CQelPLItemProperty* property)
{
    if (IXMLDOMNode* trace = SelectSingleNode("ITEM_SCRIPT/TRACE_EVENT")) {
        m_pHelper->LoadTraceLook(trace, &property->m_eventTrace);
        trace->Release();
    }
}

int CQelPLItemXMLScript::LoadUpgradeEffect(CQelPLItemProperty* property)
{
    IXMLDOMNode* upgrade = SelectSingleNode("ITEM_SCRIPT/UPGRADE_EFFECT");
    // The glow is optional: an item without this element still loads, and its glow fields are left
    // untouched.
    if (upgrade == nullptr)
        return 1;
    SUpgradeEffectProperty& glow = property->m_UpgradeEffect;
    Script::CopyName(glow.szBone1, Script::Attribute(*this, upgrade, "BONE_1", 64).value_or(""));
    Script::CopyName(glow.szBone2, Script::Attribute(*this, upgrade, "BONE_2", 64).value_or(""));
    glow.vOffset1 = Helper_String2V3D(Script::Attribute(*this, upgrade, "OFFSET_1", 16).value_or("").c_str());
    glow.vOffset2 = Helper_String2V3D(Script::Attribute(*this, upgrade, "OFFSET_2", 16).value_or("").c_str());
    // Builds the attribute names EFFECT_NAME_0 to EFFECT_NAME_15. The longest needs 15 characters
    // with its terminator, well within the buffer. A gap in the numbering gives that slot an empty
    // name and does not end the loop.
    for (unsigned int i = 0; i < 16; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "EFFECT_NAME_%u", i);
        Script::CopyName(glow.szEffectName[i], Script::Attribute(*this, upgrade, name, 64).value_or(""));
    }
    upgrade->Release();
    return 1;
}
