// Quest texts by index; the binary form stores each as its index and a
// length-prefixed UTF-16 text.
#pragma once

#include <string>

#include "shared/tables/TableColumnConvention.h"

struct sQUEST_TEXT_DATA_TBLDAT : public sTBLDAT {
    std::wstring wstrText;
};

class CQuestTextDataTable : public CTableColumnConvention<sQUEST_TEXT_DATA_TBLDAT>
{
public:
    CQuestTextDataTable();
    ~CQuestTextDataTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool LoadFromBinary(CQelSerializer& serializer, bool bReload, bool bUpdate) override;
    bool SaveToBinary(CQelSerializer& serializer) override;

protected:
    const CTableColumnMap<sQUEST_TEXT_DATA_TBLDAT>& Columns() const override;
};
