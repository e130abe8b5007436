// Item bags, known by their index.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The XML form fills the index alone; the other bytes come from the binary form.
struct sITEM_BAG_LIST_TBLDAT : public sTBLDAT {
    std::uint8_t abyData[252];

    int GetDataSize() override { return 256; }
};

class CItemBagListTable : public CTableColumnConvention<sITEM_BAG_LIST_TBLDAT>
{
public:
    CItemBagListTable();
    ~CItemBagListTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sITEM_BAG_LIST_TBLDAT>& Columns() const override;
};
