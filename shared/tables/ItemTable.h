// The item catalogue: one record per kind of item.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sITEM_TBLDAT : public sTBLDAT {
    bool bValidity_Able;
    std::uint8_t abyReserved0[3];
    std::uint32_t dwName;
    char16_t wszName_Text[33];
    char szIcon_Name[33];
    std::uint8_t byModel_Type;
    char szModel[33];
    char szSub_Weapon_Act_Model[33];
    std::uint8_t byItem_Type;
    std::uint8_t byEquip_Type;
    std::uint32_t dwEquip_Slot_Type_Bit_Flag;
    std::uint16_t wFunction_Bit_Flag;
    std::uint8_t byMax_Stack;
    std::uint8_t byRank;
    std::uint32_t dwWeight;
    std::uint32_t dwCost;
    std::uint32_t dwSell_Price;
    std::uint8_t byDurability;
    std::uint8_t byDurability_Count;
    std::uint8_t byBattle_Attribute;
    // The project's own column: a guild uniform's colours (8, 16, 24 or 32); 0 for every other item.
    std::uint8_t byDogi_Color_Count; // a guild uniform's colours; the binary form only
    std::uint16_t wPhysical_Offence;
    std::uint16_t wEnergy_Offence;
    std::uint16_t wPhysical_Defence;
    std::uint16_t wEnergy_Defence;
    float fAttack_Range_Bonus;
    std::uint16_t wAttack_Speed_Rate;
    std::uint8_t byNeed_Level;
    std::uint8_t byNeed_Max_Level;
    std::uint32_t dwNeed_Class_Bit_Flag;
    std::uint32_t dwNeed_Gender_Bit_Flag;
    std::uint8_t byClass_Special;
    std::uint8_t byRace_Special;
    std::uint16_t wNeed_Str;
    std::uint16_t wNeed_Con;
    std::uint16_t wNeed_Foc;
    std::uint16_t wNeed_Dex;
    std::uint16_t wNeed_Sol;
    std::uint16_t wNeed_Eng;
    std::uint8_t abyReserved2[2];
    std::uint32_t dwSet_Item_Tblidx;
    std::uint32_t dwNote;
    std::uint8_t byBag_Size;
    std::uint8_t abyReserved3[1];
    std::uint16_t wGaugel_Watt;
    std::uint32_t dwGaugel_MaxPower;
    std::uint8_t abyReserved4[4];
    std::uint32_t dwUse_Item_Tblidx;
    bool bCan_Have_Option;
    std::uint8_t abyReserved5[3];
    std::uint32_t dwItem_Option_Tblidx;
    std::uint8_t byItem_Group;
    std::uint8_t abyReserved6[3];
    std::uint32_t dwCharm_Tblidx;
    std::uint16_t wCostume_Hide_Bit_Flag;
    std::uint8_t abyReserved7[2];
    std::uint32_t dwNeed_Item_Tblidx;
    std::uint32_t dwCommon_Point;
    std::uint8_t byCommon_Point_Type;
    std::uint8_t byNeed_Function;
    std::uint8_t abyReserved8[2];
    std::uint32_t dwUse_Duration_Max;
    std::uint8_t byDuration_Type;
    std::uint8_t abyReserved9[3];
    std::uint32_t dwContents_Tblidx;
    std::uint32_t dwDuration_Group;
    std::uint8_t byDrop_Level;
    std::uint8_t abyReserved10[3];
    std::uint32_t dwCreate_Enchant_Rate_Tblidx;
    std::uint32_t dwExcellent_Tblidx;
    std::uint32_t dwRare_Tblidx;
    std::uint32_t dwLegendary_Tblidx;
    bool bCreate_Superior_Able;
    bool bCreate_Excellent_Able;
    bool bCreate_Rare_Able;
    bool bCreate_Legendary_Able;
    std::uint8_t byRestrict_Type;
    std::uint8_t abyReserved11[3];
    float fAtk_Phy;
    float fAtk_Eng;
    float fDef_Phy;
    float fDef_Eng;
    std::uint8_t byTMP_Category_Type;
    bool bCan_Renewal;
    std::uint16_t wDisassamble_Bit_Flag;
    std::uint8_t byNormal_Min;
    std::uint8_t byNormal_Max;
    std::uint8_t byRank_Up_Min;
    std::uint8_t byRank_Up_Max;
    std::uint8_t byDrop_Visual;
    std::uint8_t abyReserved12[3];

    int GetDataSize() override { return 372; }
    void SanitizeAfterRead() override
    {
        SanitizeBool(bValidity_Able);
        wszName_Text[32] = 0;
        szIcon_Name[32] = 0;
        szModel[32] = 0;
        szSub_Weapon_Act_Model[32] = 0;
        SanitizeBool(bCan_Have_Option);
        SanitizeBool(bCreate_Superior_Able);
        SanitizeBool(bCreate_Excellent_Able);
        SanitizeBool(bCreate_Rare_Able);
        SanitizeBool(bCreate_Legendary_Able);
        SanitizeBool(bCan_Renewal);
    }
};

class CItemTable : public CTableColumnConvention<sITEM_TBLDAT>
{
public:
    CItemTable();
    ~CItemTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sITEM_TBLDAT>& Columns() const override;
};
