// CItemTable: records and their columns.
#include "shared/tables/ItemTable.h"

namespace itemtable_detail {

constexpr float kMaxFloat = 3.40282347e38f;

} // namespace itemtable_detail

CItemTable::CItemTable() {}
CItemTable::~CItemTable() = default;

const CTableColumnMap<sITEM_TBLDAT>& CItemTable::Columns() const
{
    using namespace itemtable_detail;
    static const CTableColumnMap<sITEM_TBLDAT> m = [] {
        using R = sITEM_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Bool(u"Validity_Able", &R::bValidity_Able, false);
        c.Tblidx(u"Name", &R::dwName, 0xFFFFFFFF);
        c.StringW(u"Name_Text", &R::wszName_Text);
        c.String(u"Icon_Name", &R::szIcon_Name);
        c.Byte(u"Model_Type", &R::byModel_Type, 255);
        c.String(u"Model", &R::szModel);
        c.String(u"Sub_Weapon_Act_Model", &R::szSub_Weapon_Act_Model);
        c.Byte(u"Item_Type", &R::byItem_Type, 255);
        c.Byte(u"Equip_Type", &R::byEquip_Type, 255);
        c.Hex32(u"Equip_Slot_Type_Bit_Flag", &R::dwEquip_Slot_Type_Bit_Flag);
        c.Hex16(u"Function_Bit_Flag", &R::wFunction_Bit_Flag);
        c.Byte(u"Max_Stack", &R::byMax_Stack, 1);
        c.Byte(u"Rank", &R::byRank, 0);
        c.Tblidx(u"Weight", &R::dwWeight, 0xFFFFFFFF);
        c.Tblidx(u"Cost", &R::dwCost, 0xFFFFFFFF);
        c.Tblidx(u"Sell_Price", &R::dwSell_Price, 0xFFFFFFFF);
        c.Byte(u"Durability", &R::byDurability, 255);
        c.Byte(u"Durability_Count", &R::byDurability_Count, 0);
        c.Byte(u"Battle_Attribute", &R::byBattle_Attribute, 0);
        c.Word(u"Physical_Offence", &R::wPhysical_Offence, 0xFFFF);
        c.Word(u"Energy_Offence", &R::wEnergy_Offence, 0xFFFF);
        c.Word(u"Physical_Defence", &R::wPhysical_Defence, 0xFFFF);
        c.Word(u"Energy_Defence", &R::wEnergy_Defence, 0xFFFF);
        c.Float(u"Attack_Range_Bonus", &R::fAttack_Range_Bonus, kMaxFloat);
        c.Word(u"Attack_Speed_Rate", &R::wAttack_Speed_Rate, 0xFFFF);
        c.Byte(u"Need_Level", &R::byNeed_Level, 255);
        c.Byte(u"Need_Max_Level", &R::byNeed_Max_Level, 255);
        c.Hex32(u"Need_Class_Bit_Flag", &R::dwNeed_Class_Bit_Flag, 0xFFFFFFFF);
        c.Hex32(u"Need_Gender_Bit_Flag", &R::dwNeed_Gender_Bit_Flag, 0xFFFFFFFF);
        c.Byte(u"Class_Special", &R::byClass_Special, 255);
        c.Byte(u"Race_Special", &R::byRace_Special, 255);
        c.ByteWide(u"Need_Str", &R::wNeed_Str, 255);
        c.ByteWide(u"Need_Con", &R::wNeed_Con, 255);
        c.ByteWide(u"Need_Foc", &R::wNeed_Foc, 255);
        c.ByteWide(u"Need_Dex", &R::wNeed_Dex, 255);
        c.ByteWide(u"Need_Sol", &R::wNeed_Sol, 255);
        c.ByteWide(u"Need_Eng", &R::wNeed_Eng, 255);
        c.Tblidx(u"Set_Item_Tblidx", &R::dwSet_Item_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Note", &R::dwNote, 0xFFFFFFFF);
        c.Byte(u"Bag_Size", &R::byBag_Size, 255);
        c.Word(u"Gaugel_Watt", &R::wGaugel_Watt, 0xFFFF);
        c.Tblidx(u"Gaugel_MaxPower", &R::dwGaugel_MaxPower, 0xFFFFFFFF);
        c.Tblidx(u"Use_Item_Tblidx", &R::dwUse_Item_Tblidx, 0xFFFFFFFF);
        c.Bool(u"bCan_Have_Option", &R::bCan_Have_Option, false);
        c.Tblidx(u"Item_Option_Tblidx", &R::dwItem_Option_Tblidx, 0xFFFFFFFF);
        c.Byte(u"Item_Group", &R::byItem_Group, 255);
        c.Tblidx(u"Charm_Tblidx", &R::dwCharm_Tblidx, 0xFFFFFFFF);
        c.Hex16(u"Costume_Hide_Bit_Flag", &R::wCostume_Hide_Bit_Flag);
        c.Tblidx(u"Need_Item_Tblidx", &R::dwNeed_Item_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Common_Point", &R::dwCommon_Point, 0xFFFFFFFF);
        c.Byte(u"Common_Point_Type", &R::byCommon_Point_Type, 255);
        c.Byte(u"Need_Function", &R::byNeed_Function, 255);
        c.Tblidx(u"Use_Duration_Max", &R::dwUse_Duration_Max, 0xFFFFFFFF);
        c.Byte(u"Duration_Type", &R::byDuration_Type, 255);
        c.Tblidx(u"Contents_Tblidx", &R::dwContents_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Duration_Group", &R::dwDuration_Group, 0xFFFFFFFF);
        c.Byte(u"Drop_Level", &R::byDrop_Level, 255);
        c.Tblidx(u"Create_Enchant_Rate_Tblidx", &R::dwCreate_Enchant_Rate_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Excellent_Tblidx", &R::dwExcellent_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Rare_Tblidx", &R::dwRare_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Legendary_Tblidx", &R::dwLegendary_Tblidx, 0xFFFFFFFF);
        c.Bool(u"Create_Superior_Able", &R::bCreate_Superior_Able, false);
        c.Bool(u"Create_Excellent_Able", &R::bCreate_Excellent_Able, false);
        c.Bool(u"Create_Rare_Able", &R::bCreate_Rare_Able, false);
        c.Bool(u"Create_Legendary_Able", &R::bCreate_Legendary_Able, false);
        c.Byte(u"Restrict_Type", &R::byRestrict_Type, 255);
        c.Float(u"fAtk_Phy", &R::fAtk_Phy, kMaxFloat);
        c.Float(u"fAtk_Eng", &R::fAtk_Eng, kMaxFloat);
        c.Float(u"fDef_Phy", &R::fDef_Phy, kMaxFloat);
        c.Float(u"fDef_Eng", &R::fDef_Eng, kMaxFloat);
        c.Byte(u"TMP_Category_Type", &R::byTMP_Category_Type, 255);
        c.Bool(u"Can_Renewal", &R::bCan_Renewal, false);
        c.Hex16(u"Disassamble_Bit_Flag", &R::wDisassamble_Bit_Flag);
        c.Byte(u"Normal_Min", &R::byNormal_Min, 255);
        c.Byte(u"Normal_Max", &R::byNormal_Max, 255);
        c.Byte(u"Rank_Up_Min", &R::byRank_Up_Min, 255);
        c.Byte(u"Rank_Up_Max", &R::byRank_Up_Max, 255);
        c.Byte(u"Drop_Visual", &R::byDrop_Visual, 255);
        for (const char16_t* ignored : {u"Physical_Piercing_Offence", u"Energy_Piercing_Offence"})
            c.Ignore(ignored);
        return c;
    }();
    return m;
}

bool CItemTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    if (!static_cast<sITEM_TBLDAT*>(pTbldat)->bValidity_Able)
        return false;
    return FileRecord(pTbldat, bReload, bUpdate, true, true);
}
