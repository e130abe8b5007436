// Merchant wares: up to 36 items with the items and money they cost.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// A merchant record has a fixed layout of 516 bytes with four parallel arrays, one element per
// ware. The table below files these records.
struct sMERCHANT_TBLDAT : public sTBLDAT {
    char16_t wszName_Text[17];
    std::uint8_t bySell_Type;
    // Brings the next field from offset 39 to 40.
    std::uint8_t abyReserved0[1];
    std::uint32_t dwTab_Name;
    std::uint32_t dwNeed_Mileage;
    std::uint32_t adwItem_Tblidx[36];
    std::uint32_t adwNeed_Item_Tindex[36];
    // Being 36 bytes long, it leaves the next array aligned at offset 372.
    std::uint8_t abyNeed_Item_Stack[36];
    std::uint32_t adwNeed_Kolda[36];

    int GetDataSize() override { return 516; }
    // Ends the name within its 17 characters, whatever was read.
    void SanitizeAfterRead() override { wszName_Text[16] = 0; }
};

class CMerchantTable : public CTableColumnConvention<sMERCHANT_TBLDAT>
{
public:
    CMerchantTable();
    ~CMerchantTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sMERCHANT_TBLDAT>& Columns() const override;
    bool ResetsOnlyWhenBothFlagsFalse() const override { return true; }
};
