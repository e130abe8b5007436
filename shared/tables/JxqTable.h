// Card missions: admission, conditions and missions.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The record has a fixed layout of 88 bytes, which the reserved bytes keep aligned, and the table
// below files such records by their index.
struct sJXQ_TBLDAT : public sTBLDAT {
    std::uint32_t dwName;
    std::uint8_t byLevel_Min;
    std::uint8_t byLevel_Max;
    std::uint16_t wAdmission_Bit_Flag;
    std::uint8_t byAdmission_Num_Min;
    std::uint8_t byAdmission_Num_Max;
    // Fills offsets 14 and 15, so that the condition array starts at 16.
    std::uint8_t abyReserved0[2];
    std::uint32_t adwCondition_Tblidx[10];
    std::uint32_t adwMission_Tblidx[5];
    std::uint32_t dwPrologue_Cinematic_Tblidx;
    std::uint32_t dwPrologue_Text;
    std::uint32_t dwWorld_Tblidx;

    // Index and name 8, small fields 8, arrays 40 and 20, last three fields 12: 88.
    int GetDataSize() override { return 88; }
};

class CJxqTable : public CTableColumnConvention<sJXQ_TBLDAT>
{
public:
    CJxqTable();
    ~CJxqTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sJXQ_TBLDAT>& Columns() const override;
};
