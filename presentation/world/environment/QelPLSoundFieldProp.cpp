// CQelPLSoundFieldProp: an index must be a whole number, so a typo fails the file rather than mapping id 0.
#include "presentation/world/environment/QelPLSoundFieldProp.h"

#include <cerrno>
#include <cstdlib>

#include "shared/xml/QelXMLDoc.h"

int CQelPLSoundFieldProp::Load(CQelXMLDoc* pDoc, IXMLDOMNode* pNode)
{
    char index[32] = {};
    char name[256] = {};
    if (pDoc == nullptr || pNode == nullptr || !pDoc->GetTextWithAttributeName(pNode, "index", index, sizeof index) ||
        !pDoc->GetTextWithAttributeName(pNode, "name", name, sizeof name))
        return 0;
    char* end = nullptr;
    errno = 0;
    const long id = std::strtol(index, &end, 10);
    if (end == index || *end != '\0' || errno != 0 || id < INT32_MIN || id > INT32_MAX)
        return 0;
    m_mapSound[static_cast<int>(id)] = name;
    return 1;
}

const char* CQelPLSoundFieldProp::GetSoundName(int iId) const
{
    const auto it = m_mapSound.find(iId);
    return it != m_mapSound.end() ? it->second.c_str() : nullptr;
}
