// CQelPLObjectXMLScript: missing elements keep the property's defaults; the
// writer formats numbers as the reader expects them back.
#include "presentation/world/object/QelPLObjectXMLScript.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLXMLScriptHelper.h"
#include "presentation/core/QelTypeAnimData.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "shared/xml/IXMLDOMDocument.h"
#include "shared/xml/IXMLDOMNode.h"
#include "shared/xml/IXMLDOMNodeList.h"

namespace {

using Script = CQelPLXMLScriptHelper;

// Translates between an OBJECT_SCRIPT XML tree and a CQelPLObjectProperty. Loading opens the
// document, insists on a header, then reads body, link effects and trigger animations straight
// into the property; saving builds the same sections under a new root and writes the file. Both
// directions share m_pHelper for the sound, effect and animation records. Element and attribute
// names are repeated in the loaders and the savers, so a rename has to be made on both sides.
// Nodes are COM-style references that the code releases by hand.
constexpr int kWideBuf = 1024;

std::wstring objectScriptWide(const std::string& text)
{
    return VyrXmlA2W(text.c_str());
}

// One to three numbers share this function; a format with a single %.2f ignores the spare
// arguments. The callers pass floats, whose longest %.2f text is 43 characters (sign, 39 digits,
// point, 2 decimals), so a triple with its two semicolons needs at most 131 of the 1024.
std::wstring objectScriptFormat(const wchar_t* pFormat, double a, double b = 0.0, double c = 0.0)
{
    wchar_t buf[kWideBuf];
    std::swprintf(buf, kWideBuf, pFormat, a, b, c);
    return buf;
}

std::wstring objectScriptInt(int iValue)
{
    wchar_t buf[kWideBuf];
    std::swprintf(buf, kWideBuf, L"%d", iValue);
    return buf;
}

} // namespace

// The header only forward-declares the helper class, so the constructor and destructor are defined
// here, where unique_ptr can see the complete type.
CQelPLObjectXMLScript::CQelPLObjectXMLScript() : m_pHelper(std::make_unique<CQelPLXMLScriptHelper>()) {}

CQelPLObjectXMLScript::~CQelPLObjectXMLScript()
{
    Destroy();
}

int CQelPLObjectXMLScript::LoadObjectScript(const char* pPath, CQelPLObjectProperty* pProperty)
{
    if (pProperty == nullptr || pPath == nullptr)
        return 0;
    // The order matters: each step needs the one before it. LoadHeader fails only before its first
    // write, so a return of 0 from here leaves the property as it was passed in.
    if (!Create() || !Load(pPath) || !LoadHeader(pProperty)) {
        Destroy();
        return 0;
    }
    // These three return 1 in every case, so their results are not checked: a script with nothing
    // but a header still loads.
    LoadBody(pProperty);
    LoadLinkEffect(pProperty);
    LoadAnimTable(pProperty);
    return 1;
}

int CQelPLObjectXMLScript::LoadHeader(CQelPLObjectProperty* pProperty)
{
    // The node only proves that the header exists. It is released at once because the fields below
    // are looked up again by their full path.
    IXMLDOMNode* pHeader = SelectSingleNode("OBJECT_SCRIPT/HEADER");
    if (pHeader == nullptr)
        return 0;
    pHeader->Release();
    const auto header = [&](const char* pName) {
        return Script::Text(*this, std::string("OBJECT_SCRIPT/HEADER/") + pName, 256);
    };
    if (const auto name = header("NAME"))
        pProperty->SetName(*name);
    // The class's folders follow the last script read; the kind keeps its own.
    if (const auto path = header("MESH_PATH"))
        CQelPLObjectProperty::m_strMeshPath = *path;
    if (const auto path = header("TEXTURE_PATH"))
        CQelPLObjectProperty::m_strTexPath = *path;
    // The folder also goes to the animation table, and SaveHeader takes ANIM_PATH back from there.
    if (const auto path = header("ANIM_PATH")) {
        CQelPLObjectProperty::m_strAniPath = *path;
        pProperty->m_TypeAnimTable.SetAnimPath(*path);
    }
    // Copied after the class's folders are updated. If one script sets MESH_PATH to "a/" and the
    // next has no MESH_PATH, the second kind also gets "a/".
    pProperty->m_strOwnMeshPath = CQelPLObjectProperty::m_strMeshPath;
    pProperty->m_strOwnTexPath = CQelPLObjectProperty::m_strTexPath;
    pProperty->m_strOwnAniPath = CQelPLObjectProperty::m_strAniPath;
    if (const auto mesh = header("MESH_FILE_NAME"))
        pProperty->m_strMeshFileName = *mesh;
    return 1;
}

// Each field is assigned only when its element is found, so the order of the elements in the file
// does not matter and an absent one leaves the current value alone.
int CQelPLObjectXMLScript::LoadBody(CQelPLObjectProperty* pProperty)
{
    const auto body = [&](const char* pName, int limit) {
        return Script::Text(*this, std::string("OBJECT_SCRIPT/BODY/") + pName, limit);
    };
    if (const auto text = body("SHADOW", 4))
        pProperty->m_bEnableShadow = Script::Int(text);
    // The corners are attributes, not child text, and are read independently: with only MIN
    // present, sup keeps its value. The node must stay held until both are read.
    if (IXMLDOMNode* pBox = SelectSingleNode("OBJECT_SCRIPT/BODY/BBOX")) {
        if (const auto min = Script::Attribute(*this, pBox, "MIN", 64))
            pProperty->m_bbox.inf = Helper_String2V3D(min->c_str());
        if (const auto max = Script::Attribute(*this, pBox, "MAX", 64))
            pProperty->m_bbox.sup = Helper_String2V3D(max->c_str());
        pBox->Release();
    }
    if (const auto text = body("UVANIM", 64))
        pProperty->m_strUVAnimFileName = *text;
    if (const auto text = body("UVANIMSPEED", 16))
        pProperty->m_fUVAnimSpeed = Script::Real(text);
    if (const auto text = body("CULLDIST", 16))
        pProperty->m_fCullingDistance = Script::Real(text);
    if (const auto text = body("ANIM", 64))
        pProperty->m_strAnimFileName = *text;
    if (const auto text = body("PATH_COLLISION", 4))
        pProperty->m_bEnablePathCollision = Script::Int(text);
    // The element name is spelled the same way in SaveBody. Changing it on one side alone would
    // lose the collision model's name on the next load, and existing scripts use the name read
    // here.
    if (const auto text = body("COLLISON_MESH", 256))
        pProperty->m_strCollisionMeshName = *text;
    if (const auto text = body("OBJECT_TYPE", 4))
        pProperty->m_eObjectType = Script::Int(text);
    if (const auto text = body("APPLY_PVS", 4))
        pProperty->m_bApplyPVS = Script::Int(text);
    // The flag travels as a signed number. SaveBody writes 4294967295 as -1, and the cast here
    // turns -1 back into 4294967295.
    if (const auto text = body("FLAG", 64))
        pProperty->SetFlag(static_cast<unsigned int>(Script::Int(text)));
    // The sound record is a member of the property, so the helper fills it in place and nothing is
    // allocated, unlike the sound events of an animation.
    if (IXMLDOMNode* pSound = SelectSingleNode("OBJECT_SCRIPT/BODY/SOUND")) {
        m_pHelper->LoadSoundEvent(pSound, &pProperty->m_SoundProp);
        pSound->Release();
    }
    return 1;
}

int CQelPLObjectXMLScript::LoadLinkEffect(CQelPLObjectProperty* pProperty)
{
    VyrXmlForEachNode(SelectNodeList("OBJECT_SCRIPT/LINK_EFFECT/EFFECT"), [&](IXMLDOMNode* node) {
        // Ownership passes to the property's vector at the push_back; ClearLinkEffects deletes the
        // record later.
        auto* pLink = new SEventLinkEffect();
        Script::CopyName(pLink->chEffectName, Script::Attribute(*this, node, "NAME", 32));
        Script::CopyName(pLink->chBoneName, Script::Attribute(*this, node, "BONE", 32));
        pLink->bAttachBone = Script::Int(Script::Attribute(*this, node, "ATTACH_BONE", 4));
        // The temporary string from value_or lives until the end of this statement, so the pointer
        // stays valid for the call. Do not split it into a stored c_str().
        pLink->vOffsetPos = Helper_String2V3D(Script::Attribute(*this, node, "OFFSET_POS", 64).value_or("").c_str());
        pProperty->m_vecLinkEffect.push_back(pLink);
        return true;
    });
    return 1;
}

int CQelPLObjectXMLScript::LoadAnimTable(CQelPLObjectProperty* pProperty)
{
    VyrXmlForEachNode(SelectNodeList("OBJECT_SCRIPT/ANIM_TABLE/ANIM_DATA"), [&](IXMLDOMNode* node) {
        auto* pData = new STypeAnimData();
        // Must run before Add, which takes the key from the record. The events are attached first
        // as well, so the table receives a finished record.
        m_pHelper->LoadAnimData(node, pData);
        LoadAnimEvents(node, pData);
        pProperty->m_TypeAnimTable.Add(pData->uiAnimKey, pData);
        return true;
    });
    return 1;
}

void CQelPLObjectXMLScript::LoadAnimEvents(IXMLDOMNode* pAnimData, STypeAnimData* pData)
{
    IXMLDOMNodeList* pEvents = nullptr;
    // A negative result is a COM failure and leaves the animation without events. S_FALSE is 1 and
    // passes this test. The query is relative to the node, so it finds only this animation's own
    // ANIM_EVENT children.
    if (pAnimData->selectNodes(L"ANIM_EVENT", &pEvents) < 0)
        return;
    VyrXmlForEachNode(pEvents, [&](IXMLDOMNode* node) {
        const unsigned int kind = static_cast<unsigned int>(Script::Int(Script::Attribute(*this, node, "ID", 8)));
        SEventAnim* pEvent = nullptr;
        // Each case allocates the concrete struct, since its helper loader needs the derived type,
        // and keeps it as a base pointer. Nothing here assigns eEventID, yet SaveAnimTable
        // switches on it, so a new event kind must get it from its constructor or its loader, and
        // needs a case in both switches.
        switch (kind) {
        case EVENT_ANIM_VISUAL_EFFECT: {
            auto* p = new SEventVisualEffect();
            m_pHelper->LoadEffectEvent(node, p);
            pEvent = p;
            break;
        }
        case EVENT_ANIM_VISUAL_SOUND: {
            auto* p = new SEventSound();
            m_pHelper->LoadSoundEvent(node, p);
            pEvent = p;
            break;
        }
        case EVENT_ANIM_TMQ: {
            auto* p = new SEventAnimCinematic();
            m_pHelper->LoadVUREvent(node, p);
            pEvent = p;
            break;
        }
        case EVENT_ANIM_ALPHA: {
            auto* p = new SEventAlpha();
            m_pHelper->LoadAlphaEvent(node, p);
            pEvent = p;
            break;
        }
        case EVENT_ANIM_EXPLOSION: {
            auto* p = new SEventExplosion();
            m_pHelper->LoadExplosionEvent(node, p);
            pEvent = p;
            break;
        }
        // Leaves before anything is allocated, so pEvent is never null at the code below the
        // switch.
        default: return true; // an object plays no other event
        }
        // The time belongs to the common base, so it is read once here for every kind, after the
        // helper, and replaces any value the helper left.
        pEvent->fTime = Script::Real(Script::Attribute(*this, node, "TIME", 8));
        pData->vecAnimEvent.push_back(pEvent);
        return true;
    });
}

// The returned pointer carries a reference that the caller must release, even though the element
// is already in the tree. A null parent makes the element the document's root. A null text adds no
// text, while an empty string is still passed to put_text.
IXMLDOMElement* CQelPLObjectXMLScript::AddElement(IXMLDOMElement* pParent, const wchar_t* pName, const wchar_t* pText)
{
    IXMLDOMElement* pElement = nullptr;
    if (m_pXMLDocument == nullptr || m_pXMLDocument->createElement(pName, &pElement) != S_OK || pElement == nullptr)
        return nullptr;
    if (pText != nullptr)
        pElement->put_text(pText);
    if (pParent != nullptr)
        pParent->appendChild(pElement);
    else
        m_pXMLDocument->appendChild(pElement);
    return pElement;
}

int CQelPLObjectXMLScript::SaveObjectScript(const char* pPath, const CQelPLObjectProperty* pProperty)
{
    if (pPath == nullptr || pProperty == nullptr || !Create() || m_pXMLDocument == nullptr)
        return 0;
    IXMLDOMProcessingInstruction* pHead = nullptr;
    // The declaration has to be appended before the root, as XML allows nothing ahead of it. If it
    // cannot be made, the save goes on without it.
    if (m_pXMLDocument->createProcessingInstruction(L"xml", L"version=\"1.0\" encoding = \"UTF-8\"", &pHead) == S_OK &&
        pHead != nullptr) {
        m_pXMLDocument->appendChild(pHead);
        pHead->Release();
    }
    IXMLDOMElement* pRoot = AddElement(nullptr, L"OBJECT_SCRIPT");
    if (pRoot == nullptr)
        return 0;
    // Stops at the first section that fails. A section fails only when its container element
    // cannot be made; a single child that cannot be made is left out and the save continues. The
    // root is released before the result is tested, so both outcomes give it back.
    const int ok = SaveHeader(pRoot, pProperty) && SaveBody(pRoot, pProperty) && SaveLinkEffect(pRoot, pProperty) &&
                   SaveAnimTable(pRoot, pProperty);
    pRoot->Release();
    if (!ok)
        return 0;
    SetIndent(L"indent.xsl");
    return m_pXMLDocument->save(VyrXmlVariant(pPath)) == S_OK ? 1 : 0;
}

int CQelPLObjectXMLScript::SaveHeader(IXMLDOMElement* pRoot, const CQelPLObjectProperty* pProperty)
{
    IXMLDOMElement* pHeader = AddElement(pRoot, L"HEADER");
    if (pHeader == nullptr)
        return 0;
    // The mesh and texture folders come from the kind's own copies, not the class's, so saving
    // still writes the right ones after another script has been loaded. VERSION is written but
    // LoadHeader does not read it. The array owns the wide strings, which keeps each c_str() valid
    // through the loop.
    const std::pair<const wchar_t*, std::wstring> fields[] = {
        {L"VERSION", L"1.0"},
        {L"NAME", objectScriptWide(pProperty->GetName())},
        {L"MESH_PATH", objectScriptWide(pProperty->m_strOwnMeshPath)},
        {L"TEXTURE_PATH", objectScriptWide(pProperty->m_strOwnTexPath)},
        {L"ANIM_PATH", objectScriptWide(pProperty->m_TypeAnimTable.GetAnimPath())},
        {L"MESH_FILE_NAME", objectScriptWide(pProperty->m_strMeshFileName)},
    };
    for (const auto& [pName, text] : fields)
        if (IXMLDOMElement* p = AddElement(pHeader, pName, text.c_str()))
            p->Release();
    pHeader->Release();
    return 1;
}

int CQelPLObjectXMLScript::SaveBody(IXMLDOMElement* pRoot, const CQelPLObjectProperty* pProperty)
{
    IXMLDOMElement* pBody = AddElement(pRoot, L"BODY");
    if (pBody == nullptr)
        return 0;
    const auto text = [&](const wchar_t* pName, const std::wstring& value) {
        if (IXMLDOMElement* p = AddElement(pBody, pName, value.c_str()))
            p->Release();
    };
    text(L"SHADOW", objectScriptInt(pProperty->m_bEnableShadow));
    if (IXMLDOMElement* pBox = AddElement(pBody, L"BBOX")) {
        // Each corner becomes one attribute in the form Helper_String2V3D is given on load: (-1.5,
        // 0, 2.25) is written as "-1.50;0.00;2.25".
        const RwBBox& box = pProperty->m_bbox;
        pBox->setAttribute(
            L"MIN", VyrXmlVariant(objectScriptFormat(L"%.2f;%.2f;%.2f", box.inf.x, box.inf.y, box.inf.z).c_str()));
        pBox->setAttribute(
            L"MAX", VyrXmlVariant(objectScriptFormat(L"%.2f;%.2f;%.2f", box.sup.x, box.sup.y, box.sup.z).c_str()));
        pBox->Release();
    }
    text(L"UVANIM", objectScriptWide(pProperty->m_strUVAnimFileName));
    // Real numbers keep two decimals, so a speed of 12.346 is written as 12.35 and comes back as
    // that.
    text(L"UVANIMSPEED", objectScriptFormat(L"%.2f", pProperty->m_fUVAnimSpeed));
    text(L"CULLDIST", objectScriptFormat(L"%.2f", pProperty->m_fCullingDistance));
    text(L"ANIM", objectScriptWide(pProperty->m_strAnimFileName));
    text(L"PATH_COLLISION", objectScriptInt(pProperty->m_bEnablePathCollision));
    text(L"COLLISON_MESH", objectScriptWide(pProperty->m_strCollisionMeshName));
    text(L"OBJECT_TYPE", objectScriptInt(pProperty->m_eObjectType));
    text(L"APPLY_PVS", objectScriptInt(pProperty->m_bApplyPVS));
    text(L"FLAG", objectScriptInt(static_cast<int>(pProperty->GetFlag())));
    if (IXMLDOMElement* pSound = AddElement(pBody, L"SOUND")) {
        m_pHelper->SaveSoundEvent(pSound, &pProperty->m_SoundProp);
        pSound->Release();
    }
    pBody->Release();
    return 1;
}

int CQelPLObjectXMLScript::SaveLinkEffect(IXMLDOMElement* pRoot, const CQelPLObjectProperty* pProperty)
{
    // The container is written even when there are no link effects; the loader then finds no
    // EFFECT under it.
    IXMLDOMElement* pList = AddElement(pRoot, L"LINK_EFFECT");
    if (pList == nullptr)
        return 0;
    for (const SEventLinkEffect* pLink : pProperty->m_vecLinkEffect) {
        IXMLDOMElement* pEffect = AddElement(pList, L"EFFECT");
        if (pEffect == nullptr)
            continue;
        m_pHelper->SaveAttribute(pEffect, L"NAME", pLink->chEffectName);
        m_pHelper->SaveAttribute(pEffect, L"BONE", pLink->chBoneName);
        m_pHelper->SaveAttribute(pEffect, L"ATTACH_BONE", pLink->bAttachBone);
        m_pHelper->SaveAttribute(pEffect, L"OFFSET_POS", pLink->vOffsetPos);
        pEffect->Release();
    }
    pList->Release();
    return 1;
}

int CQelPLObjectXMLScript::SaveAnimTable(IXMLDOMElement* pRoot, const CQelPLObjectProperty* pProperty)
{
    IXMLDOMElement* pTable = AddElement(pRoot, L"ANIM_TABLE");
    if (pTable == nullptr)
        return 0;
    for (const auto& [uiKey, pData] : pProperty->m_TypeAnimTable.GetTypeAnimMap()) {
        IXMLDOMElement* pAnim = AddElement(pTable, L"ANIM_DATA");
        if (pAnim == nullptr)
            continue;
        m_pHelper->SaveAnimData(pAnim, pData);
        m_pHelper->SaveAttribute(pAnim, L"KEY", "");
        for (const SEventAnim* pEvent : pData->vecAnimEvent) {
            IXMLDOMElement* pElem = AddElement(pAnim, L"ANIM_EVENT");
            if (pElem == nullptr)
                continue;
            // The number written as ID is what LoadAnimEvents uses to choose the struct to
            // allocate, so renumbering the event constants would change the meaning of saved
            // scripts.
            m_pHelper->SaveAttribute(pElem, L"ID", static_cast<int>(pEvent->eEventID));
            m_pHelper->SaveAttribute(pElem, L"TIME", pEvent->fTime);
            // The static_casts are unchecked: eEventID must match the struct that was really
            // allocated, or the helper would read fields that are not there.
            switch (pEvent->eEventID) {
            case EVENT_ANIM_VISUAL_EFFECT:
                m_pHelper->SaveEffectEvent(pElem, static_cast<const SEventVisualEffect*>(pEvent));
                break;
            case EVENT_ANIM_VISUAL_SOUND:
                m_pHelper->SaveSoundEvent(pElem, static_cast<const SEventSound*>(pEvent));
                break;
            case EVENT_ANIM_TMQ: m_pHelper->SaveVUREvent(pElem, static_cast<const SEventAnimCinematic*>(pEvent)); break;
            case EVENT_ANIM_ALPHA: m_pHelper->SaveAlphaEvent(pElem, static_cast<const SEventAlpha*>(pEvent)); break;
            case EVENT_ANIM_EXPLOSION:
                m_pHelper->SaveExplosionEvent(pElem, static_cast<const SEventExplosion*>(pEvent));
                break;
            default: RWS_ASSERT(false, "!\"Not Event ID\" Failed"); break;
            }
            pElem->Release();
        }
        pAnim->Release();
    }
    pTable->Release();
    return 1;
}
