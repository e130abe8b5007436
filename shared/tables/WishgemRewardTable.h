// Rewards of the wish-gem altars.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// Describes one reward as a fixed-size record of small type codes and 32-bit indices, and declares
// the table that reads it by column name. Reserved bytes keep the 32-bit fields on multiples of 4.
struct sWISHGEM_REWARD_TBLDAT : public sTBLDAT {
    std::uint8_t byBall_Type;
    std::uint8_t byReward_Category_Depth;
    std::uint8_t abyReserved0[2];
    std::uint32_t dwReward_Category_Name;
    std::uint32_t dwReward_Category_Dialog;
    std::uint8_t byReward_Type;
    std::uint8_t abyReserved1[3];
    std::uint32_t dwReward_Name;
    std::uint32_t dwReward_Link_Tblidx;
    std::uint32_t dwReward_Kolda;
    std::uint32_t dwReward_Dialog_1;
    std::uint32_t dwReward_Dialog_2;
    std::uint32_t dwclass_bit;

    // 40 bytes of fields and reserved bytes plus 4 for tblidx.
    int GetDataSize() override { return 44; }
};

class CWishgemRewardTable : public CTableColumnConvention<sWISHGEM_REWARD_TBLDAT>
{
public:
    CWishgemRewardTable();
    ~CWishgemRewardTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sWISHGEM_REWARD_TBLDAT>& Columns() const override;
};
