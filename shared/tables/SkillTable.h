// Skills, with the map from a skill to the one it upgrades.
#pragma once

#include <map>

#include "shared/tables/TableColumnConvention.h"

// Lays out one skill record and declares the table that files such records. The record's bytes are
// saved and copied as one block, so field order, reserved bytes and GetDataSize form a single
// layout and must change together. A record read back as raw bytes goes through SanitizeAfterRead
// before its texts and flags can be relied on. The table adds a map of upgrade links to its
// inherited records, which AddTable fills, FindBasicSkillTblidx reads and OnReset empties.
struct sSKILL_TBLDAT : public sTBLDAT {
    std::uint32_t dwSkill_Name;
    char16_t wszName_Text[41];
    bool bValidity_Able;
    // Written-out padding. Counted from the four-byte index, this is byte 91, so the next field
    // starts at 92, a multiple of four.
    std::uint8_t abyReserved0[1];
    std::uint32_t dwPC_Class_Bit_Flag;
    std::uint8_t abyReserved1[1];
    std::uint8_t bySkill_Class;
    std::uint8_t bySkill_Type;
    std::uint8_t bySkill_Active_Type;
    std::uint8_t byBuff_Group;
    std::uint8_t bySlot_Index;
    std::uint8_t bySkill_Grade;
    std::uint8_t abyReserved2[1];
    std::uint32_t dwFunction_Bit_Flag;
    std::uint8_t byAppoint_Target;
    std::uint8_t byApply_Target;
    std::uint8_t byApply_Target_Max;
    std::uint8_t byApply_Range;
    std::uint8_t byApply_Area_Size_1;
    std::uint8_t byApply_Area_Size_2;
    std::uint8_t abyReserved3[2];
    std::uint32_t dwSkill_Effect_1;
    std::uint32_t dwSkill_Effect_2;
    std::uint8_t bySkill_Effect_Type_1;
    std::uint8_t bySkill_Effect_Type_2;
    std::uint8_t abyReserved4[2];
    double dSkill_Effect_Value_1;
    double dSkill_Effect_Value_2;
    std::uint32_t dwAdditional_Aggro_Point;
    std::uint8_t abyRP_Effect[6];
    std::uint8_t abyReserved5[2];
    float afRP_Effect_Value[6];
    std::uint8_t byRequire_Train_Level;
    std::uint8_t abyReserved6[3];
    std::uint32_t dwRequire_Kolda;
    std::uint16_t wNext_Skill_Train_Exp;
    std::uint16_t wRequire_SP;
    bool bSelf_Train;
    std::uint8_t abyReserved7[3];
    std::uint32_t dwRequire_Skill_Tblidx_Min_1;
    std::uint32_t dwRequire_Skill_Tblidx_Max_1;
    std::uint32_t dwRequire_Skill_Tblidx_Min_2;
    std::uint32_t dwRequire_Skill_Tblidx_Max_2;
    std::uint32_t dwRoot_Skill;
    std::uint8_t byRequire_Epuip_Slot_Type;
    std::uint8_t byRequire_Item_Type;
    char szIcon_Name[33];
    std::uint8_t abyReserved8[1];
    std::uint32_t dwRequire_LP;
    std::uint16_t wRequire_EP;
    std::uint8_t byRequire_RP_Ball;
    std::uint8_t abyReserved9[1];
    float fCasting_Time;
    // Has no column of its own: the Casting_Time reader sets it along with the seconds, as the
    // Cool_Time and Keep_Time readers do for their millisecond fields.
    std::uint32_t dwCastingTimeInMilliSecs;
    std::uint16_t wCool_Time;
    std::uint8_t abyReserved10[2];
    std::uint32_t dwCoolTimeInMilliSecs;
    std::uint16_t wKeep_Time;
    std::uint8_t abyReserved11[2];
    std::uint32_t dwKeepTimeInMilliSecs;
    bool bKeep_Effect;
    std::uint8_t byUse_Range_Min;
    std::uint8_t abyReserved12[2];
    float fUse_Range_Min;
    std::uint8_t byUse_Range_Max;
    std::uint8_t abyReserved13[3];
    float fUse_Range_Max;
    std::uint32_t dwNote;
    std::uint32_t dwNext_Skill_Tblidx;
    bool bDefault_Display_Off;
    std::uint8_t abyReserved14[3];
    std::uint32_t dwAnimation_Time;
    std::uint16_t wCasting_Animation_Start;
    std::uint16_t wCasting_Animation_Loop;
    std::uint16_t wAction_Animation_Index;
    std::uint16_t wAction_Loop_Animation_Index;
    std::uint16_t wAction_End_Animation_Index;
    bool bDash_Able;
    std::uint8_t abyReserved15[1];
    std::uint32_t dwTransform_Use_Info_Bit_Flag;
    float fSuccess_Rate;
    std::uint8_t byPC_Class_Change;
    std::uint8_t byUse_Type;
    std::uint8_t abyReserved16[2];
    std::uint8_t abyReserved17[4];
    std::uint8_t abyReserved18[4];

    // The four-byte index plus the 344 bytes of fields declared above. Copying and saving use this
    // number, so a field added without changing it would be cut off or shift the stored layout.
    int GetDataSize() override { return 348; }
    void SanitizeAfterRead() override
    {
        // Raw bytes may lack a terminator, so the last element of each text is forced to zero: 40
        // units of name and 32 characters of icon name remain usable. The flags are treated too,
        // because a bool holding a byte other than 0 or 1 has no defined meaning.
        wszName_Text[40] = 0;
        SanitizeBool(bValidity_Able);
        SanitizeBool(bSelf_Train);
        szIcon_Name[32] = 0;
        SanitizeBool(bKeep_Effect);
        SanitizeBool(bDefault_Display_Off);
        SanitizeBool(bDash_Able);
    }
};

class CSkillTable : public CTableColumnConvention<sSKILL_TBLDAT>
{
public:
    CSkillTable();
    ~CSkillTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

    // The first skill of the upgrade chain of an index (no record needed).
    TBLIDX FindBasicSkillTblidx(TBLIDX tblidx);

protected:
    // Links left over from an earlier load would make AddTable refuse the same skills as
    // duplicates when they are loaded again.
    void OnReset() override { m_mapPrevSkill.clear(); }
    const CTableColumnMap<sSKILL_TBLDAT>& Columns() const override;

private:
    // Next skill to the skill it upgrades.
    std::map<TBLIDX, TBLIDX> m_mapPrevSkill;
};
