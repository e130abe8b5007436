// Cash-shop items.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The byte after Item_Tblidx (offset 8) as the offer's category is this
// project's reading of that byte.
struct sQMX_ITEM_TBLDAT : public sTBLDAT {
    std::uint32_t dwItem_Tblidx;
    std::uint8_t byCategory; // the shop's category list, 0-11; the binary form only
    bool bOn_Sale;
    std::uint8_t abyReserved1[2];
    std::uint32_t dwCash;
    std::uint8_t byItem_Stack_Count;
    std::uint8_t abyReserved2[1];
    std::uint16_t wDisplay_Bit_Flag;

    int GetDataSize() override { return 20; }
    void SanitizeAfterRead() override { SanitizeBool(bOn_Sale); }
};

class CQMXItemTable : public CTableColumnConvention<sQMX_ITEM_TBLDAT>
{
public:
    CQMXItemTable();
    ~CQMXItemTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sQMX_ITEM_TBLDAT>& Columns() const override;
};
