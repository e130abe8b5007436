// Quest reward selections: the index, and bytes the binary form carries as they are.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sQUEST_REWARD_SELECT_TBLDAT : public sTBLDAT {
    std::uint8_t abyData[244];

    int GetDataSize() override { return 248; }
};

class CQuestRewardSelectTable : public CTableColumnConvention<sQUEST_REWARD_SELECT_TBLDAT>
{
public:
    CQuestRewardSelectTable();
    ~CQuestRewardSelectTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sQUEST_REWARD_SELECT_TBLDAT>& Columns() const override;
};
