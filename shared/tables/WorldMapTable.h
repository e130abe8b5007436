// Pages of the world-map screen with their fog-of-war cells.
#pragma once

#include "shared/tables/TableConvention.h"

// Lays out one page of the world map and declares the table that reads such pages. A record can be
// filled cell by cell through SetTableData, or read whole and then repaired by SanitizeAfterRead.
struct sWORLD_MAP_TBLDAT : public sTBLDAT {
    std::uint32_t World_Tblidx;
    std::uint32_t Zone_Tblidx;
    std::uint32_t Worldmap_Name;
    char16_t wszName_Text[33];
    bool bValidityAble;
    std::uint8_t byMapType;
    CQelVector vStandardLoc;
    float fWorldmapScale;
    std::uint32_t LinkMapIdx;
    std::uint32_t dwComboBoxType;
    std::uint16_t wWarfog[8];
    std::uint8_t byRecommMinLevel;
    std::uint8_t byRecommMaxLevel;
    std::uint8_t abyReserved0[2];
    // No column fills this vector, yet its 12 bytes count towards the 140 that GetDataSize
    // reports.
    CQelVector vReserved1;

    int GetDataSize() override { return 140; }
    void SanitizeAfterRead() override
    {
        // The last of the 33 units is forced to zero, so the name ends within its array and holds
        // at most 32 units.
        wszName_Text[32] = 0;
        SanitizeBool(bValidityAble);
    }
};

class CWorldMapTable : public CTableConvention<sWORLD_MAP_TBLDAT>
{
public:
    CWorldMapTable();
    ~CWorldMapTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;
};
