// What usable items do: targets, system effects, costs and times.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// The two f64 values lie at offsets that are multiples of 4, as in the binary form.
#pragma pack(push, 4)
struct sUSE_ITEM_TBLDAT : public sTBLDAT {
    std::uint8_t byUse_Item_Active_Type;
    std::uint8_t byBuff_Group;
    std::uint8_t byBuff_Keep_Type;
    // The reserved bytes spell out the padding, here bringing three single bytes up to four so
    // that the next 32-bit field starts on a multiple of 4. Removing or resizing one shifts all
    // fields after it.
    std::uint8_t abyReserved0[1];
    std::uint32_t dwCool_Time_Bit_Flag;
    std::uint16_t wFunction_Bit_Flag;
    std::uint8_t abyReserved1[2];
    std::uint32_t dwUse_Restriction_Rule_Bit_Flag;
    std::uint32_t dwUse_Allow_Rule_Bit_Flag;
    std::uint8_t byAppoint_Target;
    std::uint8_t byApply_Target;
    std::uint8_t abyReserved2[2];
    std::uint32_t dwApply_Target_Index;
    std::uint8_t byApply_Target_Max;
    std::uint8_t byApply_Range;
    std::uint8_t byApply_Area_Size_1;
    std::uint8_t byApply_Area_Size_2;
    std::uint16_t wNeed_State_Bit_Flag;
    std::uint8_t abyReserved3[2];
    std::uint32_t dwSystem_Effect_1;
    std::uint32_t dwSystem_Effect_2;
    std::uint8_t bySystem_Effect_Type_1;
    std::uint8_t bySystem_Effect_Type_2;
    std::uint8_t abyReserved4[2];
    // 48 bytes of this struct's own fields come before this one. After a 4-byte tblidx that puts
    // it at 52, a multiple of 4 but not of 8, where default packing could insert a gap.
    double dSystem_Effect_Value_1;
    double dSystem_Effect_Value_2;
    std::uint32_t dwRequire_LP;
    std::uint16_t wRequire_EP;
    std::uint8_t byRequire_RP_Ball;
    std::uint8_t abyReserved5[1];
    float fCasting_Time;
    std::uint32_t dwCastingTimeInMilliSecs;
    std::uint32_t dwCool_Time;
    std::uint32_t dwCoolTimeInMilliSecs;
    std::uint32_t dwKeep_Time;
    std::uint32_t dwKeepTimeInMilliSecs;
    bool bKeep_Effect;
    std::uint8_t byUse_Range_Min;
    std::uint8_t abyReserved6[2];
    float fUse_Range_Min;
    std::uint8_t byUse_Range_Max;
    std::uint8_t abyReserved7[3];
    float fUse_Range_Max;
    std::uint32_t dwUse_Info_Text;
    // Room for 32 characters and the terminating zero. The two arrays take 66 bytes together, so
    // the 16-bit fields after them stay on even offsets.
    char szCasting_Effect[33];
    char szAction_Effect[33];
    std::uint16_t wCasting_Animation_Start;
    std::uint16_t wCasting_Animation_Loop;
    std::uint16_t wAction_Animation_Index;
    std::uint16_t wAction_Loop_Animation_Index;
    std::uint16_t wAction_End_Animation_Index;
    std::uint8_t byCasting_Effect_Position;
    std::uint8_t byAction_Effect_Position;
    std::uint8_t abyReserved8[2];
    std::uint32_t dwUseWorld_Index;
    float fUseLoc_X;
    float fUseLoc_Z;
    float fUseLoc_Radius;
    std::uint16_t wRequiredQuestID;
    std::uint8_t abyReserved9[2];

    // The sum of 216 bytes of fields declared here and 4 for tblidx. It is not sizeof, which also
    // counts the hidden pointer that virtual functions bring. Adding or resizing a field means
    // changing this number.
    int GetDataSize() override { return 220; }
    // Repairs what raw bytes can break: a bool holding something other than 0 or 1, and text
    // without an end. If all 33 bytes of a text are filled, the last one is lost to the
    // terminator.
    void SanitizeAfterRead() override
    {
        SanitizeBool(bKeep_Effect);
        szCasting_Effect[32] = 0;
        szAction_Effect[32] = 0;
    }
};
#pragma pack(pop)

class CUseItemTable : public CTableColumnConvention<sUSE_ITEM_TBLDAT>
{
public:
    CUseItemTable();
    ~CUseItemTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sUSE_ITEM_TBLDAT>& Columns() const override;
    bool ResetsOnlyWhenBothFlagsFalse() const override { return true; }
};
