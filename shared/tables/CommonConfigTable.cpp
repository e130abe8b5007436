// CCommonConfigTable: entries, their numbers and the table's own binary form.
#include "shared/tables/CommonConfigTable.h"

#include <limits>
#include <memory>

#include "shared/text/VyrText.h"

namespace commonconfig_detail {

bool isBlank(wchar_t c)
{
    return c == L'\t' || c == L'\n' || c == L'\r' || c == L' ';
}

void writeText(CQelSerializer& serializer, const std::wstring& text)
{
    std::u16string units;
    vyr_text::wchar_a_utf16(text, units);
    // The length field is 16 bits wide: a longer text keeps its first 65,535 units.
    if (units.size() > 0xFFFF)
        units.resize(0xFFFF);
    serializer << static_cast<unsigned short>(units.size());
    for (char16_t u : units)
        serializer << static_cast<unsigned short>(u);
}

} // namespace commonconfig_detail

CCommonConfigTable::CCommonConfigTable() {}

CCommonConfigTable::~CCommonConfigTable()
{
    Reset();
}

const CTableColumnMap<sCOMMONCONFIG_TBLDAT>& CCommonConfigTable::Columns() const
{
    static const CTableColumnMap<sCOMMONCONFIG_TBLDAT> m = [] {
        CTableColumnMap<sCOMMONCONFIG_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sCOMMONCONFIG_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

bool CCommonConfigTable::ReadDWORD(std::uint32_t& out, const std::wstring& text, std::uint32_t limit)
{
    out = 0xFFFFFFFF;
    if (text.empty())
        return true;
    std::size_t i = 0;
    while (i < text.size() && commonconfig_detail::isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        negative = text[i++] == L'-';
    // Read as the standard conversion reads a signed 64-bit number: beyond its range it
    // saturates at the limit of the sign (the highest one is invalid below, the lowest one
    // keeps its low 32 bits, 0).
    const std::uint64_t highest = std::numeric_limits<std::int64_t>::max();
    const std::uint64_t bound = negative ? highest + 1 : highest;
    std::uint64_t magnitude = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - L'0');
        magnitude = magnitude > (bound - digit) / 10 ? bound : magnitude * 10 + digit;
    }
    const std::int64_t value =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    if (value > static_cast<std::int64_t>(limit))
        return false;
    out = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
    return true;
}

bool CCommonConfigTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sCOMMONCONFIG_TBLDAT*>(pTbldat);
    sCOMMONCONFIG_VALUE_DATA values{};
    for (int k = 0; k < sCOMMONCONFIG_VALUE_DATA::kValues; ++k) {
        if (!ReadDWORD(values.adwValue[k], rec->awstrText[k + 1], 0xFFFFFFFF)) {
            std::u16string name, value;
            vyr_text::wchar_a_utf16(rec->awstrText[0], name);
            vyr_text::wchar_a_utf16(rec->awstrText[k + 1], value);
            CallErrorCallbackFunction(L"[File] : %s\n[Error] : Invalid Value. (Field Name = %s, Value = %s)",
                                      m_wszXmlFileName, name.c_str(), value.c_str());
            return false;
        }
    }
    // Departure [config-values-only-when-filed]: the numbers are filed only with their
    // entry, so a refused duplicate never replaces the numbers of the entry that stays.
    if (!InsertRecord(rec))
        return false;
    m_mapValue[rec->tblidx] = values;
    return true;
}

const sCOMMONCONFIG_VALUE_DATA* CCommonConfigTable::FindCommonConfig(TBLIDX tblidx) const
{
    if (tblidx == 0)
        return nullptr;
    auto it = m_mapValue.find(tblidx);
    return it == m_mapValue.end() ? nullptr : &it->second;
}

bool CCommonConfigTable::GetBinaryText(std::wstring& text, CQelSerializer& serializer)
{
    if (serializer.GetDataSize() < 2)
        return false;
    unsigned short length = 0;
    serializer >> length;
    if (serializer.GetDataSize() < 2 * static_cast<int>(length))
        return false;
    std::u16string units(length, u'\0');
    for (char16_t& u : units) {
        unsigned short unit = 0;
        serializer >> unit;
        u = static_cast<char16_t>(unit);
    }
    // Units that do not convert (a lone surrogate) leave the text empty; the
    // entry and the rest of the file are read on.
    vyr_text::utf16_a_wchar(units, text);
    return true;
}

bool CCommonConfigTable::LoadFromBinary(CQelSerializer& serializer, bool bReload, bool)
{
    if (!bReload)
        Reset();
    std::uint8_t header = 0;
    serializer >> header;
    while (serializer.GetDataSize() >= 1) {
        auto rec = std::make_unique<sCOMMONCONFIG_TBLDAT>();
        if (serializer.GetDataSize() < 4)
            return false;
        serializer >> rec->tblidx;
        for (std::wstring& text : rec->awstrText)
            if (!GetBinaryText(text, serializer))
                return false;
        if (AddTable(rec.get(), bReload, false))
            rec.release(); // the map owns it now
    }
    return true;
}

bool CCommonConfigTable::SaveToBinary(CQelSerializer& serializer)
{
    serializer.Refresh();
    serializer << static_cast<unsigned char>(1);
    for (auto& entry : m_mapTableList) {
        auto* rec = static_cast<sCOMMONCONFIG_TBLDAT*>(entry.second);
        serializer << static_cast<unsigned int>(rec->tblidx);
        for (const std::wstring& text : rec->awstrText)
            commonconfig_detail::writeText(serializer, text);
    }
    return true;
}
