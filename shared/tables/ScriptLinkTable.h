// Text values bound to an index, with a type and an action.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sSCRIPT_LINK_TBLDAT : public sTBLDAT {
    char16_t wszValue[65];
    std::uint8_t byType;
    std::uint8_t byAction;

    int GetDataSize() override { return 136; }
    void SanitizeAfterRead() override { wszValue[64] = 0; }
};

class CScriptLinkTable : public CTableColumnConvention<sSCRIPT_LINK_TBLDAT>
{
public:
    CScriptLinkTable();
    ~CScriptLinkTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sSCRIPT_LINK_TBLDAT>& Columns() const override;
};
