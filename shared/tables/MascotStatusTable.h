// Companion status records, known by their index.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The XML form fills the index alone; the other bytes come from the binary form.
struct sMASCOT_STATUS_TBLDAT : public sTBLDAT {
    std::uint8_t abyData[132];

    int GetDataSize() override { return 136; }
};

class CMascotStatusTable : public CTableColumnConvention<sMASCOT_STATUS_TBLDAT>
{
public:
    CMascotStatusTable();
    ~CMascotStatusTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sMASCOT_STATUS_TBLDAT>& Columns() const override;
};
