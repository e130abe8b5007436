// Words the chat filter replaces.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sCHAT_FILTER_TBLDAT : public sTBLDAT {
    char16_t wszSlang_Text[33];
    std::uint8_t abyReserved0[2];
    std::uint32_t dwFiltering_Text_Index;

    int GetDataSize() override { return 76; }
    void SanitizeAfterRead() override { wszSlang_Text[32] = 0; }
};

class CChattingFilterTable : public CTableColumnConvention<sCHAT_FILTER_TBLDAT>
{
public:
    CChattingFilterTable();
    ~CChattingFilterTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sCHAT_FILTER_TBLDAT>& Columns() const override;
};
