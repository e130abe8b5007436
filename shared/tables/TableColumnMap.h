// Column dispatch of the table classes: exact column names (numbered families
// expanded to their names) mapped to the reader that fills the field.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "shared/maths/QelVector.h"
#include "shared/tables/Table.h"

template <class T>
class CTableColumnMap
{
public:
    using Reader = std::function<bool(T&, const char16_t*)>;

    // The reader of a column, or null for an unknown one.
    const Reader* Find(const std::u16string& column) const
    {
        auto it = m_readers.find(column);
        if (it != m_readers.end())
            return &it->second;
        for (const auto& prefix : m_acceptedPrefixes)
            if (column.starts_with(prefix))
                return &m_accept;
        return nullptr;
    }

    void Custom(const std::u16string& name, Reader reader) { m_readers[name] = std::move(reader); }
    void Ignore(const std::u16string& name)
    {
        m_readers[name] = [](T&, const char16_t*) { return true; };
    }
    // Names of a family with this beginning that match no listed column are
    // accepted and store nothing.
    void AcceptPrefix(const std::u16string& prefix) { m_acceptedPrefixes.push_back(prefix); }
    void Tblidx(const std::u16string& name, std::uint32_t T::*field, std::uint32_t def = INVALID_TBLIDX)
    {
        m_readers[name] = [field, def](T& r, const char16_t* c) {
            r.*field = CTable::READ_TBLIDX(c, def);
            return true;
        };
    }
    void Byte(const std::u16string& name, std::uint8_t T::*field, std::uint8_t def)
    {
        m_readers[name] = [field, def, name](T& r, const char16_t* c) {
            r.*field = CTable::READ_BYTE(c, name.c_str(), def);
            return true;
        };
    }
    // A byte reading stored in a wider field.
    void ByteWide(const std::u16string& name, std::uint16_t T::*field, std::uint8_t def)
    {
        m_readers[name] = [field, def, name](T& r, const char16_t* c) {
            r.*field = CTable::READ_BYTE(c, name.c_str(), def);
            return true;
        };
    }
    void Word(const std::u16string& name, std::uint16_t T::*field, std::uint16_t def)
    {
        m_readers[name] = [field, def, name](T& r, const char16_t* c) {
            r.*field = CTable::READ_WORD(c, name.c_str(), def);
            return true;
        };
    }
    void WordWide(const std::u16string& name, std::uint32_t T::*field, std::uint16_t def)
    {
        m_readers[name] = [field, def, name](T& r, const char16_t* c) {
            r.*field = CTable::READ_WORD(c, name.c_str(), def);
            return true;
        };
    }
    void Float(const std::u16string& name, float T::*field, float def)
    {
        m_readers[name] = [field, def, name](T& r, const char16_t* c) {
            r.*field = CTable::READ_FLOAT(c, name.c_str(), def);
            return true;
        };
    }
    void Bool(const std::u16string& name, bool T::*field, bool def = false)
    {
        m_readers[name] = [field, def, name](T& r, const char16_t* c) {
            r.*field = CTable::READ_BOOL(c, name.c_str(), def);
            return true;
        };
    }
    void Double(const std::u16string& name, double T::*field, double def)
    {
        m_readers[name] = [field, def, name](T& r, const char16_t* c) {
            r.*field = CTable::READ_DOUBLE(c, name.c_str(), def);
            return true;
        };
    }
    void Char(const std::u16string& name, std::int8_t T::*field, std::int8_t def)
    {
        m_readers[name] = [field, def, name](T& r, const char16_t* c) {
            r.*field = CTable::READ_CHAR(c, name.c_str(), def);
            return true;
        };
    }
    // Hexadecimal flags; "@" stores the given value (0 unless told).
    void Hex32(const std::u16string& name, std::uint32_t T::*field, std::uint32_t atValue = 0)
    {
        m_readers[name] = [field, atValue](T& r, const char16_t* c) {
            r.*field = (c && c[0] == u'@') ? atValue : CTable::HexToDec(c);
            return true;
        };
    }
    void Hex16(const std::u16string& name, std::uint16_t T::*field, std::uint16_t atValue = 0)
    {
        m_readers[name] = [field, atValue](T& r, const char16_t* c) {
            r.*field = static_cast<std::uint16_t>((c && c[0] == u'@') ? atValue : CTable::HexToDec(c));
            return true;
        };
    }
    template <class O, std::size_t N>
    void String(const std::u16string& name, char (O::*field)[N])
    {
        m_readers[name] = [field](T& r, const char16_t* c) { return CTable::READ_STRING(c, r.*field, N, ""); };
    }
    template <class O, std::size_t N>
    void StringW(const std::u16string& name, char16_t (O::*field)[N])
    {
        m_readers[name] = [field](T& r, const char16_t* c) { return CTable::READ_STRINGW(c, r.*field, N, L""); };
    }
    // One element of a vector field.
    void VectorElement(const std::u16string& name, CQelVector T::*field, int element, float def)
    {
        m_readers[name] = [field, element, def, name](T& r, const char16_t* c) {
            const float v = CTable::READ_FLOAT(c, name.c_str(), def);
            CQelVector& vec = r.*field;
            (element == 0 ? vec.x : element == 1 ? vec.y : vec.z) = v;
            return true;
        };
    }
    void Vector(const std::u16string& x, const std::u16string& y, const std::u16string& z, CQelVector T::*field,
                float def)
    {
        VectorElement(x, field, 0, def);
        VectorElement(y, field, 1, def);
        VectorElement(z, field, 2, def);
    }
    // A numbered family "prefix%d" for first..last, element n - first.
    template <class O, class E, std::size_t N, class Fn>
    void Numbered(const char* format, int first, int last, E (O::*field)[N], Fn read)
    {
        for (int n = first; n <= last; ++n) {
            const std::u16string name = Name(format, n);
            const std::size_t element = static_cast<std::size_t>(n - first);
            m_readers[name] = [field, element, read, name](T& r, const char16_t* c) {
                (r.*field)[element] = read(c, name.c_str());
                return true;
            };
        }
    }

    static std::u16string Name(const char* format, int n)
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, format, n);
        return std::u16string(buf, buf + std::char_traits<char>::length(buf));
    }

private:
    std::unordered_map<std::u16string, Reader> m_readers;
    std::vector<std::u16string> m_acceptedPrefixes;
    Reader m_accept = [](T&, const char16_t*) { return true; };
};

// Readers for the numbered families.
struct CTableReaders {
    static auto Byte(std::uint8_t def)
    {
        return [def](const char16_t* c, const char16_t* n) { return CTable::READ_BYTE(c, n, def); };
    }
    static auto Word(std::uint16_t def)
    {
        return [def](const char16_t* c, const char16_t* n) { return CTable::READ_WORD(c, n, def); };
    }
    static auto Tblidx(std::uint32_t def = INVALID_TBLIDX)
    {
        return [def](const char16_t* c, const char16_t*) { return CTable::READ_TBLIDX(c, def); };
    }
    static auto Float(float def)
    {
        return [def](const char16_t* c, const char16_t* n) { return CTable::READ_FLOAT(c, n, def); };
    }
    static auto Bool(bool def = false)
    {
        return [def](const char16_t* c, const char16_t* n) { return CTable::READ_BOOL(c, n, def); };
    }
    static auto Char(std::int8_t def)
    {
        return [def](const char16_t* c, const char16_t* n) { return CTable::READ_CHAR(c, n, def); };
    }
    static auto Hex32(std::uint32_t atValue = 0)
    {
        return [atValue](const char16_t* c, const char16_t*) {
            return (c && c[0] == u'@') ? atValue : CTable::HexToDec(c);
        };
    }
};

// Shared by every table class: the sheet test, then the column's reader, or
// the unknown-column report.
template <class T>
bool DispatchTableColumn(CTable& table, const CTableColumnMap<T>& columns, sTBLDAT* rec, const char16_t* sheet,
                         const std::u16string& column, const char16_t* cell)
{
    if (rec == nullptr || sheet == nullptr || std::u16string_view(sheet) != kTableSheetKor)
        return false;
    if (const auto* reader = columns.Find(column))
        return (*reader)(static_cast<T&>(*rec), cell ? cell : u"");
    table.ReportUnknownColumn(column);
    return false;
}

// The same dispatch with the sheet tested and the column's reader found once
// per sheet.
template <class T>
bool DispatchResolvedTableColumn(CTable& table, const void* reader, sTBLDAT* rec, const char16_t*,
                                 const std::u16string& column, const char16_t* cell)
{
    if (rec == nullptr)
        return false;
    if (reader != nullptr)
        return (*static_cast<const typename CTableColumnMap<T>::Reader*>(reader))(static_cast<T&>(*rec),
                                                                                  cell ? cell : u"");
    table.ReportUnknownColumn(column);
    return false;
}

// Cells of a sheet the table does not read.
inline bool RejectTableColumn(CTable&, const void*, sTBLDAT*, const char16_t*, const std::u16string&, const char16_t*)
{
    return false;
}

inline bool IsTableDataSheet(const char16_t* sheet)
{
    return sheet != nullptr && std::u16string_view(sheet) == kTableSheetKor;
}

template <class T>
CTable::sCOLUMN_SETTER ResolveTableColumn(const CTableColumnMap<T>& columns, const char16_t* sheet,
                                          const std::u16string& column)
{
    if (!IsTableDataSheet(sheet))
        return {&RejectTableColumn, nullptr};
    return {&DispatchResolvedTableColumn<T>, columns.Find(column)};
}
