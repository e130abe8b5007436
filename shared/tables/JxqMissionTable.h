// Card-mission missions, known by their index.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The XML form fills the index alone; the other bytes come from the binary form.
struct sJXQMISSION_TBLDAT : public sTBLDAT {
    std::uint8_t abyData[628];

    int GetDataSize() override { return 632; }
};

class CJxqMissionTable : public CTableColumnConvention<sJXQMISSION_TBLDAT>
{
public:
    CJxqMissionTable();
    ~CJxqMissionTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sJXQMISSION_TBLDAT>& Columns() const override;
};
