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
    using CustomReader = std::function<bool(T&, const char16_t*)>;

    // What one column's cell does to the record. The plain field stores are
    // made in place by kind, with no call through std::function: the walk
    // runs one per cell. Other readers are a function of their own.
    class Reader
    {
    public:
        enum class Kind : std::uint8_t {
            Ignore,
            Custom,
            Tblidx,
            Byte,
            ByteWide,
            Word,
            WordWide,
            Float,
            Bool,
            Double,
            Char,
            Hex32,
            Hex16,
            VectorElement,
        };

        Reader() = default;
        explicit Reader(CustomReader custom) : m_kind(Kind::Custom), m_custom(std::move(custom)) {}
        Reader(Kind kind, const std::u16string& name) : m_kind(kind), m_name(name) {}

        bool operator()(T& r, const char16_t* c) const
        {
            switch (m_kind) {
            case Kind::Ignore: return true;
            case Kind::Custom: return m_custom(r, c);
            case Kind::Tblidx: r.*m_u32 = CTable::READ_TBLIDX(c, m_defU32); return true;
            case Kind::Byte: r.*m_u8 = CTable::READ_BYTE(c, m_name.c_str(), m_defU8); return true;
            case Kind::ByteWide: r.*m_u16 = CTable::READ_BYTE(c, m_name.c_str(), m_defU8); return true;
            case Kind::Word: r.*m_u16 = CTable::READ_WORD(c, m_name.c_str(), m_defU16); return true;
            case Kind::WordWide: r.*m_u32 = CTable::READ_WORD(c, m_name.c_str(), m_defU16); return true;
            case Kind::Float: r.*m_f32 = CTable::READ_FLOAT(c, m_name.c_str(), m_defF32); return true;
            case Kind::Bool: r.*m_flag = CTable::READ_BOOL(c, m_name.c_str(), m_defFlag); return true;
            case Kind::Double: r.*m_f64 = CTable::READ_DOUBLE(c, m_name.c_str(), m_defF64); return true;
            case Kind::Char: r.*m_i8 = CTable::READ_CHAR(c, m_name.c_str(), m_defI8); return true;
            case Kind::Hex32: r.*m_u32 = HexOr(c, m_defU32); return true;
            case Kind::Hex16: r.*m_u16 = static_cast<std::uint16_t>(HexOr(c, m_defU16)); return true;
            case Kind::VectorElement: StoreElement(r, CTable::READ_FLOAT(c, m_name.c_str(), m_defF32)); return true;
            }
            return false;
        }

    private:
        friend class CTableColumnMap;

        // Hexadecimal flags; "@" stores the given value.
        static std::uint32_t HexOr(const char16_t* c, std::uint32_t atValue)
        {
            return (c && c[0] == u'@') ? atValue : CTable::HexToDec(c);
        }
        void StoreElement(T& r, float v) const
        {
            CQelVector& vec = r.*m_vector;
            (m_element == 0 ? vec.x : m_element == 1 ? vec.y : vec.z) = v;
        }

        Kind m_kind = Kind::Ignore;
        std::u16string m_name; // the column, as the cell parsers are told it
        CustomReader m_custom;
        // The field and the default of each kind; the map's builders fill them.
        std::uint32_t T::*m_u32 = nullptr;
        std::uint16_t T::*m_u16 = nullptr;
        std::uint8_t T::*m_u8 = nullptr;
        std::int8_t T::*m_i8 = nullptr;
        bool T::*m_flag = nullptr;
        float T::*m_f32 = nullptr;
        double T::*m_f64 = nullptr;
        CQelVector T::*m_vector = nullptr;
        int m_element = 0;
        std::uint32_t m_defU32 = 0;
        std::uint16_t m_defU16 = 0;
        std::uint8_t m_defU8 = 0;
        std::int8_t m_defI8 = 0;
        bool m_defFlag = false;
        float m_defF32 = 0.0f;
        double m_defF64 = 0.0;
    };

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

    void Custom(const std::u16string& name, CustomReader reader) { m_readers[name] = Reader(std::move(reader)); }
    void Ignore(const std::u16string& name) { m_readers[name] = Reader(Reader::Kind::Ignore, name); }
    // Names of a family with this beginning that match no listed column are
    // accepted and store nothing.
    void AcceptPrefix(const std::u16string& prefix) { m_acceptedPrefixes.push_back(prefix); }
    void Tblidx(const std::u16string& name, std::uint32_t T::*field, std::uint32_t def = INVALID_TBLIDX)
    {
        Reader& r = Add(name, Reader::Kind::Tblidx);
        r.m_u32 = field;
        r.m_defU32 = def;
    }
    void Byte(const std::u16string& name, std::uint8_t T::*field, std::uint8_t def)
    {
        Reader& r = Add(name, Reader::Kind::Byte);
        r.m_u8 = field;
        r.m_defU8 = def;
    }
    // A byte reading stored in a wider field.
    void ByteWide(const std::u16string& name, std::uint16_t T::*field, std::uint8_t def)
    {
        Reader& r = Add(name, Reader::Kind::ByteWide);
        r.m_u16 = field;
        r.m_defU8 = def;
    }
    void Word(const std::u16string& name, std::uint16_t T::*field, std::uint16_t def)
    {
        Reader& r = Add(name, Reader::Kind::Word);
        r.m_u16 = field;
        r.m_defU16 = def;
    }
    void WordWide(const std::u16string& name, std::uint32_t T::*field, std::uint16_t def)
    {
        Reader& r = Add(name, Reader::Kind::WordWide);
        r.m_u32 = field;
        r.m_defU16 = def;
    }
    void Float(const std::u16string& name, float T::*field, float def)
    {
        Reader& r = Add(name, Reader::Kind::Float);
        r.m_f32 = field;
        r.m_defF32 = def;
    }
    void Bool(const std::u16string& name, bool T::*field, bool def = false)
    {
        Reader& r = Add(name, Reader::Kind::Bool);
        r.m_flag = field;
        r.m_defFlag = def;
    }
    void Double(const std::u16string& name, double T::*field, double def)
    {
        Reader& r = Add(name, Reader::Kind::Double);
        r.m_f64 = field;
        r.m_defF64 = def;
    }
    void Char(const std::u16string& name, std::int8_t T::*field, std::int8_t def)
    {
        Reader& r = Add(name, Reader::Kind::Char);
        r.m_i8 = field;
        r.m_defI8 = def;
    }
    // Hexadecimal flags; "@" stores the given value (0 unless told).
    void Hex32(const std::u16string& name, std::uint32_t T::*field, std::uint32_t atValue = 0)
    {
        Reader& r = Add(name, Reader::Kind::Hex32);
        r.m_u32 = field;
        r.m_defU32 = atValue;
    }
    void Hex16(const std::u16string& name, std::uint16_t T::*field, std::uint16_t atValue = 0)
    {
        Reader& r = Add(name, Reader::Kind::Hex16);
        r.m_u16 = field;
        r.m_defU16 = atValue;
    }
    template <class O, std::size_t N>
    void String(const std::u16string& name, char (O::*field)[N])
    {
        Custom(name, [field](T& r, const char16_t* c) { return CTable::READ_STRING(c, r.*field, N, ""); });
    }
    template <class O, std::size_t N>
    void StringW(const std::u16string& name, char16_t (O::*field)[N])
    {
        Custom(name, [field](T& r, const char16_t* c) { return CTable::READ_STRINGW(c, r.*field, N, L""); });
    }
    // One element of a vector field.
    void VectorElement(const std::u16string& name, CQelVector T::*field, int element, float def)
    {
        Reader& r = Add(name, Reader::Kind::VectorElement);
        r.m_vector = field;
        r.m_element = element;
        r.m_defF32 = def;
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
            Custom(name, [field, element, read, name](T& r, const char16_t* c) {
                (r.*field)[element] = read(c, name.c_str());
                return true;
            });
        }
    }

    static std::u16string Name(const char* format, int n)
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, format, n);
        return std::u16string(buf, buf + std::char_traits<char>::length(buf));
    }

private:
    // A new reader of the kind in the column's place (a later one replaces an earlier).
    Reader& Add(const std::u16string& name, typename Reader::Kind kind)
    {
        Reader& r = m_readers[name];
        r = Reader(kind, name);
        return r;
    }

    std::unordered_map<std::u16string, Reader> m_readers;
    std::vector<std::u16string> m_acceptedPrefixes;
    Reader m_accept;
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
