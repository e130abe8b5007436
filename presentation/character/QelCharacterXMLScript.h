// CQelCharacterXMLScript: reads a "MODEL_SCRIPT" document (one per model)
// into a character property: the header, the linked effects, the bone data
// and the animation table with every animation's events.
#pragma once

#include <memory>
#include <string>

#include "shared/xml/QelXMLDoc.h"

class CQelPLCharacterProperty;
class CQelPLXMLScriptHelper;
struct SEventAnim;
struct SEventAnimHit;
struct STypeAnimData;

class CQelCharacterXMLScript : public CQelXMLDoc
{
public:
    CQelCharacterXMLScript();
    ~CQelCharacterXMLScript() override;

    // False without a property, when the file cannot be read, or when it
    // names more bones than the bone table holds; missing elements leave
    // their fields as the reader states.
    bool LoadCharacterScript(const char* path, CQelPLCharacterProperty* property);

private:
    void LoadHeader(CQelPLCharacterProperty* property);
    void LoadLinkEffect(CQelPLCharacterProperty* property);
    bool LoadBoneData(CQelPLCharacterProperty* property);
    void LoadAnimTable(CQelPLCharacterProperty* property);
    void LoadAnimEvents(IXMLDOMNode* animData, STypeAnimData* data);
    SEventAnim* LoadAnimEvent(IXMLDOMNode* event);
    void LoadHitEvent(IXMLDOMNode* node, SEventAnimHit* hit);

    std::unique_ptr<CQelPLXMLScriptHelper> m_pHelper;
};
