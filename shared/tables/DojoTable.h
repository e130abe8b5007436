// Dojos: their zone, objects, war periods and gain steps.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sDOJO_GAIN_STEP {
    std::uint32_t dwGetPoint;
    std::uint8_t byGetRock;
    std::uint8_t abyReserved[3];
};

struct sDOJO_TBLDAT : public sTBLDAT {
    static constexpr int kGainSteps = 5;

    std::uint32_t dwZone_Tblidx;
    std::uint32_t adwObject_Tblidx[4];
    std::uint32_t dwMap_Name;
    std::uint8_t byReceive_Hour;
    std::uint8_t byReceive_Minute;
    std::uint8_t byRepeat_Type;
    std::uint8_t byRepeat_Time;
    std::uint16_t wWeek_Bit_Flag;
    std::uint8_t byReceive_Duration;
    std::uint8_t byReject_Duration;
    std::uint8_t byStandby_Duration;
    std::uint8_t byInitial_Duration;
    std::uint8_t byReady_Duration;
    std::uint8_t byBattle_Duration;
    std::uint32_t dwReceive_Point;
    std::uint32_t dwReceive_Kelto;
    std::uint32_t dwController_Tblidx;
    std::uint32_t dwBattle_Point_Goal;
    std::uint32_t dwBattle_Point_Get;
    std::uint32_t dwBattle_Point_Charge;
    std::uint32_t dwCharge_Point_Goal;
    std::uint32_t dwCharge_Time;
    std::uint32_t dwCharge_Time_Point;
    std::uint32_t dwRock_Tblidx;
    sDOJO_GAIN_STEP asGainStep[kGainSteps];

    int GetDataSize() override { return 120; }
};

class CDojoTable : public CTableColumnConvention<sDOJO_TBLDAT>
{
public:
    CDojoTable();
    ~CDojoTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sDOJO_TBLDAT>& Columns() const override;
};
