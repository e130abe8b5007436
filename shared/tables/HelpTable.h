// Help pages.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sHELP_TBLDAT : public sTBLDAT {
    std::uint8_t byCategory;
    std::uint8_t abyReserved0[3];
    std::uint32_t dwHelp_Title;
    std::uint32_t dwTumo_Hint;
    char16_t wszHelp_HTML_Name[33];
    std::uint8_t byCondition_Check;
    std::uint8_t abyReserved1[1];

    int GetDataSize() override { return 84; }
    void SanitizeAfterRead() override { wszHelp_HTML_Name[32] = 0; }
};

class CHelpTable : public CTableColumnConvention<sHELP_TBLDAT>
{
public:
    CHelpTable();
    ~CHelpTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sHELP_TBLDAT>& Columns() const override;
};
