// Item sets: their items and the options of a partial and a full set.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sSET_ITEM_TBLDAT : public sTBLDAT {
    bool bValidity_Able;
    std::uint8_t abyReserved0[3];
    std::uint32_t dwSemi_Set_Option;
    std::uint32_t dwFull_Set_Option;
    std::uint32_t adwItem_Tblidx[3];

    int GetDataSize() override { return 28; }
    void SanitizeAfterRead() override { SanitizeBool(bValidity_Able); }
};

class CSetItemTable : public CTableColumnConvention<sSET_ITEM_TBLDAT>
{
public:
    CSetItemTable();
    ~CSetItemTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sSET_ITEM_TBLDAT>& Columns() const override;
};
