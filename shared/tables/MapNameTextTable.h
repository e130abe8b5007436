// Map-name texts ("zone;sector;area;") read by their parts.
#pragma once

#include "shared/tables/TextTable.h"

class CMapNameTextTable : public CTextTable
{
public:
    CMapNameTextTable(int nColumnNumber, int nCategory) : CTextTable(nColumnNumber, nCategory) {}

    bool GetZoneName(TBLIDX tblidx, std::wstring* pwstrName);
    std::wstring GetZoneName(TBLIDX tblidx);
    bool GetSectorName(TBLIDX tblidx, std::wstring* pwstrName);
    std::wstring GetSectorName(TBLIDX tblidx);
    bool GetAreaName(TBLIDX tblidx, std::wstring* pwstrName);

private:
    // Part `index` (0 zone, 1 sector, 2 area) of the id's text.
    bool GetNamePart(TBLIDX tblidx, int index, std::wstring* pwstrName);
};
