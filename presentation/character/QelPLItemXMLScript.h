// CQelPLItemXMLScript: reads an "ITEM_SCRIPT" document (one per item) into an
// item property: header, body, linked effects, animations, trail and upgrade glow.
#pragma once

#include <memory>
#include <string>

#include "shared/xml/QelXMLDoc.h"

class CQelPLItemProperty;
class CQelPLXMLScriptHelper;

class CQelPLItemXMLScript : public CQelXMLDoc
{
public:
    CQelPLItemXMLScript();
    ~CQelPLItemXMLScript() override;

    // 0 without a property or when the file cannot be read.
    int LoadItemScript(const char* path, CQelPLItemProperty* property);

private:
    int LoadHeader(CQelPLItemProperty* property);
    int LoadBody(CQelPLItemProperty* property);
    int LoadLinkEffect(CQelPLItemProperty* property);
    int LoadAnimTable(CQelPLItemProperty* property);
    void LoadTraceEvent(CQelPLItemProperty* property);
    int LoadUpgradeEffect(CQelPLItemProperty* property);

    std::unique_ptr<CQelPLXMLScriptHelper> m_pHelper;
};
