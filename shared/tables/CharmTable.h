// Charms and how long they last.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sCHARM_TBLDAT : public sTBLDAT {
    std::uint16_t wDrop_Rate;
    std::uint16_t wEXP;
    std::uint16_t wRP_Sharing;
    std::uint16_t wCool_Time;
    std::uint16_t wKeep_Time;
    std::uint8_t abyReserved0[2];
    std::uint32_t dwKeepTimeInMilliSecs;
    std::uint32_t dwNeed_Kolda;
    std::uint8_t byDice_Min;
    std::uint8_t byDice_Max;
    std::uint8_t byCharm_Type_Bit_Flag;
    std::uint8_t abyReserved1[1];

    int GetDataSize() override { return 28; }
};

class CCharmTable : public CTableColumnConvention<sCHARM_TBLDAT>
{
public:
    CCharmTable();
    ~CCharmTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sCHARM_TBLDAT>& Columns() const override;
};
