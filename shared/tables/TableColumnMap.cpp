#include "shared/tables/TableColumnMap.h"

namespace tablecolumnmap_detail {

template <class U>
U& Field(void* record, std::size_t offset)
{
    return *reinterpret_cast<U*>(static_cast<char*>(record) + offset);
}

// Hexadecimal flags; "@" stores the given value.
std::uint32_t HexOr(const char16_t* c, std::uint32_t atValue)
{
    return (c && c[0] == u'@') ? atValue : CTable::HexToDec(c);
}

} // namespace tablecolumnmap_detail

bool CTableColumnReader::Read(void* record, const char16_t* c) const
{
    using tablecolumnmap_detail::Field;
    using tablecolumnmap_detail::HexOr;
    const char16_t* name = m_name.c_str();
    switch (m_kind) {
    case Kind::Ignore: return true;
    case Kind::Custom: return m_custom(record, c);
    case Kind::Tblidx: Field<std::uint32_t>(record, m_offset) = CTable::READ_TBLIDX(c, m_defU32); return true;
    case Kind::Byte: Field<std::uint8_t>(record, m_offset) = CTable::READ_BYTE(c, name, m_defU8); return true;
    case Kind::ByteWide: Field<std::uint16_t>(record, m_offset) = CTable::READ_BYTE(c, name, m_defU8); return true;
    case Kind::Word: Field<std::uint16_t>(record, m_offset) = CTable::READ_WORD(c, name, m_defU16); return true;
    case Kind::WordWide: Field<std::uint32_t>(record, m_offset) = CTable::READ_WORD(c, name, m_defU16); return true;
    case Kind::Float: Field<float>(record, m_offset) = CTable::READ_FLOAT(c, name, m_defF32); return true;
    case Kind::Bool: Field<bool>(record, m_offset) = CTable::READ_BOOL(c, name, m_defFlag); return true;
    case Kind::Double: Field<double>(record, m_offset) = CTable::READ_DOUBLE(c, name, m_defF64); return true;
    case Kind::Char: Field<std::int8_t>(record, m_offset) = CTable::READ_CHAR(c, name, m_defI8); return true;
    case Kind::Hex32: Field<std::uint32_t>(record, m_offset) = HexOr(c, m_defU32); return true;
    case Kind::Hex16:
        Field<std::uint16_t>(record, m_offset) = static_cast<std::uint16_t>(HexOr(c, m_defU16));
        return true;
    case Kind::VectorElement: {
        CQelVector& vec = Field<CQelVector>(record, m_offset);
        (m_element == 0 ? vec.x : m_element == 1 ? vec.y : vec.z) = CTable::READ_FLOAT(c, name, m_defF32);
        return true;
    }
    }
    return false;
}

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
    char buf[64];
    std::snprintf(buf, sizeof buf, format, n);
    return std::u16string(buf, buf + std::char_traits<char>::length(buf));
}
