// Companion grades, known by their index.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The XML form fills the index alone; the other bytes come from the binary form.
struct sMASCOT_GRADE_TBLDAT : public sTBLDAT {
    std::uint8_t abyData[12];

    int GetDataSize() override { return 16; }
};

class CMascotGradeTable : public CTableColumnConvention<sMASCOT_GRADE_TBLDAT>
{
public:
    CMascotGradeTable();
    ~CMascotGradeTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sMASCOT_GRADE_TBLDAT>& Columns() const override;
};
