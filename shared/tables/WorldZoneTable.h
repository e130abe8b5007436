// Zones inside a world.
#pragma once

#include "shared/tables/TableConvention.h"

// Describes a zone, which names its world through worldTblidx, and declares the table of such
// zones. Records are filled by column or read whole, and in the second case SanitizeAfterRead has
// to run before the name or the bool is used.
struct sWORLD_ZONE_TBLDAT : public sTBLDAT {
    std::uint16_t wFunctionBitFlag;
    std::uint8_t abyReserved0[2];
    std::uint32_t worldTblidx;
    std::uint32_t nameTblidx;
    char16_t wszName_Text[41];
    bool bForbidden_Vehicle;
    std::uint8_t byReserved1;

    // Fields of 96 bytes, including the reserved ones, plus the 4-byte tblidx give 100.
    int GetDataSize() override { return 100; }
    void SanitizeAfterRead() override
    {
        wszName_Text[40] = 0;
        SanitizeBool(bForbidden_Vehicle);
    }
};

class CWorldZoneTable : public CTableConvention<sWORLD_ZONE_TBLDAT>
{
public:
    CWorldZoneTable();
    ~CWorldZoneTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;
};
