// CQelPLObjectXMLScript: an OBJECT_SCRIPT document, read into an object
// property and written back from one: header, body, link effects and the
// trigger animation table with its events.
#pragma once

#include <memory>

#include "shared/xml/QelXMLDoc.h"

class CQelPLObjectProperty;
class CQelPLXMLScriptHelper;
class IXMLDOMElement;
struct STypeAnimData;

class CQelPLObjectXMLScript : public CQelXMLDoc
{
public:
    CQelPLObjectXMLScript();
    ~CQelPLObjectXMLScript() override;

    // 0 without a property or when the document cannot be read or has no header.
    int LoadObjectScript(const char* pPath, CQelPLObjectProperty* pProperty);
    // 1 when the document was written to the path.
    int SaveObjectScript(const char* pPath, const CQelPLObjectProperty* pProperty);

private:
    int LoadHeader(CQelPLObjectProperty* pProperty);
    int LoadBody(CQelPLObjectProperty* pProperty);
    int LoadLinkEffect(CQelPLObjectProperty* pProperty);
    int LoadAnimTable(CQelPLObjectProperty* pProperty);
    void LoadAnimEvents(IXMLDOMNode* pAnimData, STypeAnimData* pData);
    int SaveHeader(IXMLDOMElement* pRoot, const CQelPLObjectProperty* pProperty);
    int SaveBody(IXMLDOMElement* pRoot, const CQelPLObjectProperty* pProperty);
    int SaveLinkEffect(IXMLDOMElement* pRoot, const CQelPLObjectProperty* pProperty);
    int SaveAnimTable(IXMLDOMElement* pRoot, const CQelPLObjectProperty* pProperty);
    // A new child of the parent, with the text when one is given; null when it could not be made.
    IXMLDOMElement* AddElement(IXMLDOMElement* pParent, const wchar_t* pName, const wchar_t* pText = nullptr);

    std::unique_ptr<CQelPLXMLScriptHelper> m_pHelper;
};
