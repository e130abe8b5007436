// CMapNameTextTable: zone, sector and area names of a map-name text.
#include "shared/tables/MapNameTextTable.h"

#include <cstdio>

namespace mapname_detail {

// Gives the text that stands in for a name; index 7 yields "TextTable::MapName Error : 7 Index is
// Wrong".
std::wstring wrongIndexText(TBLIDX tblidx)
{
    wchar_t buffer[256];
    std::swprintf(buffer, 255, L"TextTable::MapName Error : %u Index is Wrong", tblidx);
    return buffer;
}

} // namespace mapname_detail

bool CMapNameTextTable::GetNamePart(TBLIDX tblidx, int index, std::wstring* pwstrName)
{
    const std::wstring& text = GetText(tblidx);
    std::size_t start = 0;
    // Steps over one semicolon per earlier part. For "A;B;C;" and index 1, start moves to 2, the
    // next semicolon is at 3, and the name is "B".
    for (int part = 0; part < index; ++part) {
        const std::size_t semi = text.find(L';', start);
        if (semi == std::wstring::npos) {
            *pwstrName = mapname_detail::wrongIndexText(tblidx);
            // The output holds the error text even on failure, so callers must test the result
            // before using it as a name.
            return false;
        }
        start = semi + 1;
    }
    const std::size_t end = text.find(L';', start);
    if (end == std::wstring::npos) {
        // A missing closing semicolon: the error text, or the area's own message.
        *pwstrName = index == 2 ? std::wstring(L"Last Semicolon") : mapname_detail::wrongIndexText(tblidx);
        return false;
    }
    *pwstrName = text.substr(start, end - start);
    // An empty part is valid: "A;;C;" with index 1 gives an empty name and true.
    return true;
}

bool CMapNameTextTable::GetZoneName(TBLIDX tblidx, std::wstring* pwstrName)
{
    return GetNamePart(tblidx, 0, pwstrName);
}

// Drops the success flag, so an error text comes back looking like a name.
std::wstring CMapNameTextTable::GetZoneName(TBLIDX tblidx)
{
    std::wstring name;
    GetNamePart(tblidx, 0, &name);
    return name;
}

bool CMapNameTextTable::GetSectorName(TBLIDX tblidx, std::wstring* pwstrName)
{
    return GetNamePart(tblidx, 1, pwstrName);
}

std::wstring CMapNameTextTable::GetSectorName(TBLIDX tblidx)
{
    std::wstring name;
    GetNamePart(tblidx, 1, &name);
    return name;
}

bool CMapNameTextTable::GetAreaName(TBLIDX tblidx, std::wstring* pwstrName)
{
    return GetNamePart(tblidx, 2, pwstrName);
}
