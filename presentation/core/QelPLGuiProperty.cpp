// CQelPLGuiProperty: reads the element's name.
#include "presentation/core/QelPLGuiProperty.h"

#include "core/RwsDebugStream.h"
#include "shared/xml/QelXMLDoc.h"

int CQelPLGuiProperty::m_strVer = 0;
std::string CQelPLGuiProperty::m_strScriptPath;
std::string CQelPLGuiProperty::m_strTexPath;

int CQelPLGuiProperty::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    RWS_ASSERT(pDoc, "Failed PRE-condition: pDoc");
    RWS_ASSERT(pNode, "Failed PRE-condition: pNode");
    if (pDoc == nullptr || pNode == nullptr)
        return 0;
    // Each attribute is stored as it is read; a missing one ends the element there.
    char value[1024] = {};
    if (!pDoc->GetTextWithAttributeName(pNode, "name", value, sizeof value))
        return 0;
    m_strName = value;
    std::string* const fields[] = {&m_strRes, &m_strSur, &m_strComp};
    const char* const names[] = {"res", "sur", "comp"};
    for (int i = 0; i < 3; ++i) {
        value[0] = '\0';
        if (!pDoc->GetTextWithAttributeName(pNode, names[i], value, sizeof value))
            return 0;
        *fields[i] = value;
    }
    return 1;
}
