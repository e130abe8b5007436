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

// One column's reader. The plain field stores are made in place by kind, with
// no call through std::function, on a field given by its byte offset in the
// record: one reader type and one map serve every table.
class CTableColumnReader
{
public:
    using Custom = std::function<bool(void*, const char16_t*)>;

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

    CTableColumnReader() = default;
    explicit CTableColumnReader(Custom custom) : m_kind(Kind::Custom), m_custom(std::move(custom)) {}
    CTableColumnReader(Kind kind, const std::u16string& name) : m_kind(kind), m_name(name) {}

    // Fills the record's field from the cell; `record` is the table's record type.
    bool Read(void* record, const char16_t* c) const;
    template <class T>
    bool operator()(T& record, const char16_t* c) const
    {
        return Read(&record, c);
    }

private:
    friend class CTableColumnMapBase;

    Kind m_kind = Kind::Ignore;
    std::u16string m_name; // the column, as the cell parsers are told it
    Custom m_custom;
    std::size_t m_offset = 0; // of the field in the record
    int m_element = 0;
    std::uint32_t m_defU32 = 0;
    std::uint16_t m_defU16 = 0;
    std::uint8_t m_defU8 = 0;
    std::int8_t m_defI8 = 0;
    bool m_defFlag = false;
    float m_defF32 = 0.0f;
    double m_defF64 = 0.0;
};

namespace tablecolumnmap_detail {

template <class U>
U& Field(void* record, std::size_t offset)
{
    return *reinterpret_cast<U*>(static_cast<char*>(record) + offset);
}

// Hexadecimal flags; "@" stores the given value.
inline std::uint32_t HexOr(const char16_t* c, std::uint32_t atValue)
{
    return (c && c[0] == u'@') ? atValue : CTable::HexToDec(c);
}

} // namespace tablecolumnmap_detail

// Inline with each table's column dispatch: it runs once a cell.
inline bool CTableColumnReader::Read(void* record, const char16_t* c) const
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

// The column names of one table and their readers.
class CTableColumnMapBase
{
public:
    using Reader = CTableColumnReader;

    // The reader of a column, or null for an unknown one.
    const Reader* Find(const std::u16string& column) const;

    void Ignore(const std::u16string& name);
    // Names of a family with this beginning that match no listed column are
    // accepted and store nothing.
    void AcceptPrefix(const std::u16string& prefix) { m_acceptedPrefixes.push_back(prefix); }

    static std::u16string Name(const char* format, int n);

protected:
    using Kind = Reader::Kind;
    void AddCustom(const std::u16string& name, Reader::Custom reader);
    // A new reader of the kind in the column's place (a later one replaces an earlier).
    Reader& Add(const std::u16string& name, Kind kind, std::size_t offset);
    static void SetDefault(Reader& r, std::uint32_t v) { r.m_defU32 = v; }
    static void SetDefault(Reader& r, std::uint16_t v) { r.m_defU16 = v; }
    static void SetDefault(Reader& r, std::uint8_t v) { r.m_defU8 = v; }
    static void SetDefault(Reader& r, std::int8_t v) { r.m_defI8 = v; }
    static void SetDefault(Reader& r, bool v) { r.m_defFlag = v; }
    static void SetDefault(Reader& r, float v) { r.m_defF32 = v; }
    static void SetDefault(Reader& r, double v) { r.m_defF64 = v; }
    static void SetElement(Reader& r, int element) { r.m_element = element; }

private:
    std::unordered_map<std::u16string, Reader> m_readers;
    std::vector<std::u16string> m_acceptedPrefixes;
    Reader m_accept;
};

// The typed face of the map: fields named as members of the record T.
template <class T>
class CTableColumnMap : public CTableColumnMapBase
{
public:
    using CustomReader = std::function<bool(T&, const char16_t*)>;

    void Custom(const std::u16string& name, CustomReader reader)
    {
        AddCustom(name,
                  [reader = std::move(reader)](void* r, const char16_t* c) { return reader(*static_cast<T*>(r), c); });
    }
    void Tblidx(const std::u16string& name, std::uint32_t T::*field, std::uint32_t def = INVALID_TBLIDX)
    {
        SetDefault(Add(name, Kind::Tblidx, OffsetOf(field)), def);
    }
    void Byte(const std::u16string& name, std::uint8_t T::*field, std::uint8_t def)
    {
        SetDefault(Add(name, Kind::Byte, OffsetOf(field)), def);
    }
    // A byte reading stored in a wider field.
    void ByteWide(const std::u16string& name, std::uint16_t T::*field, std::uint8_t def)
    {
        SetDefault(Add(name, Kind::ByteWide, OffsetOf(field)), def);
    }
    void Word(const std::u16string& name, std::uint16_t T::*field, std::uint16_t def)
    {
        SetDefault(Add(name, Kind::Word, OffsetOf(field)), def);
    }
    void WordWide(const std::u16string& name, std::uint32_t T::*field, std::uint16_t def)
    {
        SetDefault(Add(name, Kind::WordWide, OffsetOf(field)), def);
    }
    void Float(const std::u16string& name, float T::*field, float def)
    {
        SetDefault(Add(name, Kind::Float, OffsetOf(field)), def);
    }
    void Bool(const std::u16string& name, bool T::*field, bool def = false)
    {
        SetDefault(Add(name, Kind::Bool, OffsetOf(field)), def);
    }
    void Double(const std::u16string& name, double T::*field, double def)
    {
        SetDefault(Add(name, Kind::Double, OffsetOf(field)), def);
    }
    void Char(const std::u16string& name, std::int8_t T::*field, std::int8_t def)
    {
        SetDefault(Add(name, Kind::Char, OffsetOf(field)), def);
    }
    // Hexadecimal flags; "@" stores the given value (0 unless told).
    void Hex32(const std::u16string& name, std::uint32_t T::*field, std::uint32_t atValue = 0)
    {
        SetDefault(Add(name, Kind::Hex32, OffsetOf(field)), atValue);
    }
    void Hex16(const std::u16string& name, std::uint16_t T::*field, std::uint16_t atValue = 0)
    {
        SetDefault(Add(name, Kind::Hex16, OffsetOf(field)), atValue);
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
        Reader& r = Add(name, Kind::VectorElement, OffsetOf(field));
        SetElement(r, element);
        SetDefault(r, def);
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

private:
    // Where the field lies in a record: measured on one record of the table,
    // made once, so that a member of a base class counts from T as well.
    template <class U>
    static std::size_t OffsetOf(U T::*field)
    {
        const T& probe = Probe();
        return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*field)) -
                                        reinterpret_cast<const char*>(&probe));
    }
    // One record of the table for every field kind's measure.
    static const T& Probe()
    {
        static const T probe{};
        return probe;
    }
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
        return (*static_cast<const CTableColumnReader*>(reader))(static_cast<T&>(*rec), cell ? cell : u"");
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
