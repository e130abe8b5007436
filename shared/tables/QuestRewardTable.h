// Quest rewards: two amounts, four given and four selectable reward slots.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sQUEST_REWARD_SLOT {
    std::uint8_t byType;
    std::uint8_t abyReserved[3];
    std::uint32_t dwIdx;
    std::uint32_t dwVal;
};

struct sQUEST_REWARD_TBLDAT : public sTBLDAT {
    static constexpr int kSlots = 4;

    std::uint32_t dwDef_Reward_EXP;
    std::uint32_t dwDef_Reward_Kelto;
    sQUEST_REWARD_SLOT aDefReward[kSlots];
    sQUEST_REWARD_SLOT aSelReward[kSlots];

    int GetDataSize() override { return 108; }
};

class CQuestRewardTable : public CTableColumnConvention<sQUEST_REWARD_TBLDAT>
{
public:
    CQuestRewardTable();
    ~CQuestRewardTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sQUEST_REWARD_TBLDAT>& Columns() const override;
    // A slot no column fills reads type 255, index and value 0xFFFFFFFF.
    void InitNewRecord(sQUEST_REWARD_TBLDAT& rec) override;
};
