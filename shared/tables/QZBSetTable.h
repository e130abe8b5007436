// Special-attack combos: up to ten steps, each a skill or a movement.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sQZB_SET_STEP {
    std::uint8_t byQZB_Type; // for a step without a skill it chooses the movement
    std::uint8_t abyReserved[3];
    std::uint32_t skill_Tblidx; // 0xFFFFFFFF: a step without a skill
};

struct sQZB_SET_TBLDAT : public sTBLDAT {
    static constexpr int kSteps = 10;

    char16_t wszName_Text[41];
    std::uint8_t abyReserved0[2];
    std::uint32_t dwQZB_Skill_Name;
    bool bValidity_Able;
    std::uint8_t abyReserved1[3];
    std::uint32_t dwPC_Class_Bit_Flag;
    std::uint8_t bySlot_Index;
    std::uint8_t bySkill_Grade;
    char szIcon_Name[33];
    std::uint8_t abyReserved2[1];
    std::uint16_t wNeed_EP;
    std::uint8_t byRequire_Train_Level;
    std::uint8_t abyReserved3[1];
    std::uint32_t dwRequire_Kolda;
    std::uint16_t wNext_Skill_Train_Exp;
    std::uint16_t wCool_Time;
    std::uint32_t dwCoolTimeInMilliSecs;
    std::uint32_t dwNote;
    std::uint8_t bySet_Count;
    std::uint8_t byStop_Point;
    std::uint8_t abyReserved4[2];
    sQZB_SET_STEP aStep[kSteps];
    std::uint16_t wRequire_SP;
    std::uint8_t abyReserved5[2];

    int GetDataSize() override { return 244; }
    void SanitizeAfterRead() override
    {
        wszName_Text[40] = 0;
        szIcon_Name[32] = 0;
        SanitizeBool(bValidity_Able);
    }
};

class CQZBSetTable : public CTableColumnConvention<sQZB_SET_TBLDAT>
{
public:
    CQZBSetTable();
    ~CQZBSetTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sQZB_SET_TBLDAT>& Columns() const override;
    void InitNewRecord(sQZB_SET_TBLDAT& rec) override { rec.bValidity_Able = true; }
};
