// The keyword and number maps of one matching table.
#include "presentation/character/QelMatchingTable.h"

// Add writes each pair into two ordered maps, one per direction, so either lookup is a plain find;
// GetString's pointer leads into the map and shows a later Add under that number.
void CQelMatchingTable::Add(const std::string& keyword, unsigned int number)
{
    m_mapKey[keyword] = number;
    m_mapString[number] = keyword;
}

unsigned int CQelMatchingTable::GetKey(const std::string& keyword) const
{
    const auto it = m_mapKey.find(keyword);
    return it == m_mapKey.end() ? kNotFound : it->second;
}

const std::string* CQelMatchingTable::GetString(unsigned int number) const
{
    const auto it = m_mapString.find(number);
    return it == m_mapString.end() ? nullptr : &it->second;
}
