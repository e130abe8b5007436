// Crafting experience by crafting level.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sITEM_MIX_EXP_TBLDAT : public sTBLDAT {
    std::uint8_t abyReserved0[4];
    std::uint8_t abyReserved1[4];

    int GetDataSize() override { return 12; }
};

class CItemMixExpTable : public CTableColumnConvention<sITEM_MIX_EXP_TBLDAT>
{
public:
    CItemMixExpTable();
    ~CItemMixExpTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sITEM_MIX_EXP_TBLDAT>& Columns() const override;
};
