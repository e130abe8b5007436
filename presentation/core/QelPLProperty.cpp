// CQelPLProperty: the record every property class starts with: its name.
#include "presentation/core/QelPLProperty.h"

#include "core/RwsDebugStream.h"
#include "shared/io/QelSerializer.h"
#include "shared/xml/QelXMLDoc.h"

// Supplies the defaults a property record starts from: XML loading and saving that succeed without
// touching anything, and a serialized form that is just the name.
int CQelPLProperty::Load(CQelXMLDoc*, IXMLDOMNode*)
{
    return 1;
}

int CQelPLProperty::Save(CQelXMLDoc*, IXMLDOMNode*)
{
    return 1;
}

void CQelPLProperty::SaveSerialize(CQelSerializer& serializer)
{
    serializer << m_strName.c_str();
}

bool CQelPLProperty::LoadSerialize(CQelSerializer& serializer)
{
    // A read that found its terminator took exactly the name and one byte more.
    std::string name;
    const int before = serializer.GetDataSize();
    serializer >> name;
    // The name "ab" must use up 3 bytes, its two characters and the terminator. Any other count,
    // or an empty name, fails and leaves m_strName as it was.
    if (before - serializer.GetDataSize() != static_cast<int>(name.size()) + 1 || name.empty())
        return false;
    m_strName = name;
    return true;
}

bool CQelPLProperty::ScriptPathOf(CQelXMLDoc* pDoc, IXMLDOMNode* pNode, const std::string& folder, std::string& path)
{
    RWS_ASSERT(pDoc != nullptr, "Failed PRE-condition: pDoc");
    RWS_ASSERT(pNode != nullptr, "Failed PRE-condition: pNode");
    if (pDoc == nullptr || pNode == nullptr)
        return false;
    char name[256] = {};
    // On failure path keeps its old value, so callers must test the result.
    if (!pDoc->GetTextWithAttributeName(pNode, "NAME", name, sizeof name))
        return false;
    path = (folder + name).substr(0, 255);
    return true;
}
