/*
 * Fills and searches the column map: the adders store one reader per exact name, and Find returns
 * it to the cell dispatch, trying the accepted prefixes only when no exact name matches.
 */
#include "shared/tables/TableColumnMap.h"

const CTableColumnReader* CTableColumnMapBase::Find(const std::u16string& column) const
{
    auto it = m_readers.find(column);
    if (it != m_readers.end())
        return &it->second;
    for (const auto& prefix : m_acceptedPrefixes)
        if (column.starts_with(prefix))
            return &m_accept;
    return nullptr;
}

void CTableColumnMapBase::Ignore(const std::u16string& name)
{
    m_readers[name] = Reader(Kind::Ignore, name);
}

void CTableColumnMapBase::AddCustom(const std::u16string& name, Reader::Custom reader)
{
    m_readers[name] = Reader(std::move(reader));
}

CTableColumnReader& CTableColumnMapBase::Add(const std::u16string& name, Kind kind, std::size_t offset)
{
    Reader& r = m_readers[name];
    r = Reader(kind, name);
    r.m_offset = offset;
    return r;
}

std::u16string CTableColumnMapBase::Name(const char* format, int n)
{
    // snprintf cuts a name at 63 characters; "Slot_%d" with 7 gives "Slot_7".
    char buf[64];
    std::snprintf(buf, sizeof buf, format, n);
    return std::u16string(buf, buf + std::char_traits<char>::length(buf));
}
