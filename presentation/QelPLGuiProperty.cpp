// CQelPLGuiProperty: reads the element's name.
#include "presentation/QelPLGuiProperty.h"

#include "shared/xml/QelXMLDoc.h"

// Load copies a node's name attribute into m_strName and returns 1; without a document, a node or
// a non-empty name it returns 0 and leaves m_strName alone.
int CQelPLGuiProperty::m_strVer = 0;
std::string CQelPLGuiProperty::m_strScriptPath;
std::string CQelPLGuiProperty::m_strTexPath;

int CQelPLGuiProperty::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    char name[256] = {};
    if (pDoc == nullptr || pNode == nullptr || !pDoc->GetTextWithAttributeName(pNode, "name", name, sizeof name) ||
        name[0] == '\0')
        return 0;
    m_strName = name;
    return 1;
}
