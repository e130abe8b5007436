// Companions, known by their index.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The XML form fills the index alone; the other bytes come from the binary form.
struct sMASCOT_TBLDAT : public sTBLDAT {
    std::uint8_t abyData[112];

    int GetDataSize() override { return 116; }
};

class CMascotTable : public CTableColumnConvention<sMASCOT_TBLDAT>
{
public:
    CMascotTable();
    ~CMascotTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sMASCOT_TBLDAT>& Columns() const override;
};
