// CQelPLSoundFieldProp: an index is read as a number from its leading digits, as every id of the property files.
#include "presentation/world/environment/QelPLSoundFieldProp.h"

#include <cstdlib>

#include "shared/xml/QelXMLDoc.h"

int CQelPLSoundFieldProp::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    char index[32] = {};
    char name[256] = {};
    if (pDoc == nullptr || pNode == nullptr || !pDoc->GetTextWithAttributeName(pNode, "index", index, sizeof index) ||
        !pDoc->GetTextWithAttributeName(pNode, "name", name, sizeof name))
        return 0;
    m_mapSound[std::atoi(index)] = name;
    return 1;
}

const char* CQelPLSoundFieldProp::GetSoundName(int iId) const
{
    const auto it = m_mapSound.find(iId);
    return it != m_mapSound.end() ? it->second.c_str() : nullptr;
}
