// CQelPLProperty: the record every property class starts with: its name.
#include "presentation/core/QelPLProperty.h"

#include "shared/io/QelSerializer.h"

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
    if (before - serializer.GetDataSize() != static_cast<int>(name.size()) + 1 || name.empty())
        return false;
    m_strName = name;
    return true;
}
