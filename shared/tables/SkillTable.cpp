// CSkillTable: records and their columns.
#include "shared/tables/SkillTable.h"

namespace skilltable_detail {

// Turns the cells of a skill row into a record and files it, keeping beside the records a map from
// each skill to the one that upgrades into it. The sheet walk sets the cells through Columns() and
// then hands the finished record to AddTable, which checks both the index and the upgrade link
// before it changes either map. FindBasicSkillTblidx later follows those links backwards and needs
// no record to do so. A true result from AddTable means the table has taken the record over; after
// false the caller still owns it and frees it.
constexpr float kMaxFloat = 3.40282347e38f;

// Converts seconds to whole milliseconds, dropping the fraction: 1.5 gives 1500. The range is
// tested before the cast because casting a float outside the target's range is undefined. Zero,
// negative values, NaN (which fails both comparisons) and results of 2^32 or more all give 0.
std::uint32_t msOf(float seconds)
{
    const float ms = seconds * 1000.0f;
    return ms > 0.0f && ms < 4294967296.0f ? static_cast<std::uint32_t>(ms) : 0u;
}

} // namespace skilltable_detail

CSkillTable::CSkillTable() {}
CSkillTable::~CSkillTable()
{
    // Called here as well as in the base destructor because a virtual call made from the base no
    // longer reaches this class's OnReset, which clears the link map.
    Reset();
}

const CTableColumnMap<sSKILL_TBLDAT>& CSkillTable::Columns() const
{
    using namespace skilltable_detail;
    // Built once, on the first call, and shared by all skill tables. The readers therefore capture
    // nothing and work only on the record and cell they are given.
    static const CTableColumnMap<sSKILL_TBLDAT> m = [] {
        using R = sSKILL_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Skill_Name", &R::dwSkill_Name, 0xFFFFFFFF);
        c.StringW(u"Name_Text", &R::wszName_Text);
        c.Bool(u"Validity_Able", &R::bValidity_Able, false);
        c.Hex32(u"PC_Class_Bit_Flag", &R::dwPC_Class_Bit_Flag);
        // Stored first, then checked: an out-of-range value stays and the cell reports false.
        c.Custom(u"Skill_Class", [](R& r, const char16_t* cell) {
            // "@", a negative number and anything above 254 read as 255, which then fails the test
            // below. An empty cell reads as 0 and passes.
            r.bySkill_Class = CTable::READ_BYTE(cell, u"Skill_Class", 255);
            return r.bySkill_Class <= 2;
        });
        c.Custom(u"Skill_Type", [](R& r, const char16_t* cell) {
            r.bySkill_Type = CTable::READ_BYTE(cell, u"Skill_Type", 255);
            return r.bySkill_Type <= 3;
        });
        c.Byte(u"Skill_Active_Type", &R::bySkill_Active_Type, 255);
        c.Byte(u"Buff_Group", &R::byBuff_Group, 255);
        c.Byte(u"Slot_Index", &R::bySlot_Index, 255);
        c.Byte(u"Skill_Grade", &R::bySkill_Grade, 255);
        c.Hex32(u"Function_Bit_Flag", &R::dwFunction_Bit_Flag);
        c.Byte(u"Appoint_Target", &R::byAppoint_Target, 255);
        c.Byte(u"Apply_Target", &R::byApply_Target, 255);
        c.Byte(u"Apply_Target_Max", &R::byApply_Target_Max, 255);
        c.Byte(u"Apply_Range", &R::byApply_Range, 255);
        c.Byte(u"Apply_Area_Size_1", &R::byApply_Area_Size_1, 255);
        c.Byte(u"Apply_Area_Size_2", &R::byApply_Area_Size_2, 255);
        c.Tblidx(u"Skill_Effect_1", &R::dwSkill_Effect_1, 0xFFFFFFFF);
        c.Tblidx(u"Skill_Effect_2", &R::dwSkill_Effect_2, 0xFFFFFFFF);
        c.Byte(u"Skill_Effect_Type_1", &R::bySkill_Effect_Type_1, 255);
        c.Byte(u"Skill_Effect_Type_2", &R::bySkill_Effect_Type_2, 255);
        c.Double(u"Skill_Effect_Value_1", &R::dSkill_Effect_Value_1, 0);
        c.Double(u"Skill_Effect_Value_2", &R::dSkill_Effect_Value_2, 0);
        c.Tblidx(u"Additional_Aggro_Point", &R::dwAdditional_Aggro_Point, 0xFFFFFFFF);
        // The numbers 1 to 6 match the six elements of the array, so the range and the array size
        // must change together.
        c.Numbered("RP_Effect_%d", 1, 6, &R::abyRP_Effect, CTableReaders::Byte(255));
        c.Numbered("RP_Effect_Value_%d", 1, 6, &R::afRP_Effect_Value, CTableReaders::Float(kMaxFloat));
        c.Byte(u"Require_Train_Level", &R::byRequire_Train_Level, 255);
        c.Tblidx(u"Require_Kolda", &R::dwRequire_Kolda, 0);
        c.Word(u"Next_Skill_Train_Exp", &R::wNext_Skill_Train_Exp, 0xFFFF);
        c.Word(u"Require_SP", &R::wRequire_SP, 0xFFFF);
        c.Bool(u"Self_Train", &R::bSelf_Train, false);
        c.Tblidx(u"Require_Skill_Tblidx_Min_1", &R::dwRequire_Skill_Tblidx_Min_1, 0xFFFFFFFF);
        c.Tblidx(u"Require_Skill_Tblidx_Max_1", &R::dwRequire_Skill_Tblidx_Max_1, 0xFFFFFFFF);
        c.Tblidx(u"Require_Skill_Tblidx_Min_2", &R::dwRequire_Skill_Tblidx_Min_2, 0xFFFFFFFF);
        c.Tblidx(u"Require_Skill_Tblidx_Max_2", &R::dwRequire_Skill_Tblidx_Max_2, 0xFFFFFFFF);
        c.Tblidx(u"Root_Skill", &R::dwRoot_Skill, 0xFFFFFFFF);
        c.Byte(u"Require_Epuip_Slot_Type", &R::byRequire_Epuip_Slot_Type, 255);
        c.Byte(u"Require_Item_Type", &R::byRequire_Item_Type, 255);
        c.String(u"Icon_Name", &R::szIcon_Name);
        c.Tblidx(u"Require_LP", &R::dwRequire_LP, 0xFFFFFFFF);
        c.Word(u"Require_EP", &R::wRequire_EP, 0);
        c.Byte(u"Require_RP_Ball", &R::byRequire_RP_Ball, 0);
        c.Custom(u"Casting_Time", [](R& r, const char16_t* cell) {
            // One cell fills two fields, so seconds and milliseconds agree after an XML load:
            // "2.5" stores 2.5 and 2500.
            r.fCasting_Time = CTable::READ_FLOAT(cell, u"Casting_Time", 0.0f);
            r.dwCastingTimeInMilliSecs = msOf(r.fCasting_Time);
            return true;
        });
        c.Custom(u"Cool_Time", [](R& r, const char16_t* cell) {
            r.wCool_Time = CTable::READ_WORD(cell, u"Cool_Time", 0);
            // The 1000u keeps the product unsigned and it cannot overflow: the largest value a
            // cell can give is 65534, which makes 65534000. The cell is read as an integer, so
            // "1.5" counts as 1 second.
            r.dwCoolTimeInMilliSecs = r.wCool_Time * 1000u;
            return true;
        });
        c.Custom(u"Keep_Time", [](R& r, const char16_t* cell) {
            r.wKeep_Time = CTable::READ_WORD(cell, u"Keep_Time", 0);
            r.dwKeepTimeInMilliSecs = r.wKeep_Time * 1000u;
            return true;
        });
        c.Bool(u"Keep_Effect", &R::bKeep_Effect, false);
        c.Custom(u"Use_Range_Min", [](R& r, const char16_t* cell) {
            r.byUse_Range_Min = CTable::READ_BYTE(cell, u"Use_Range_Min", 0);
            // The float is a copy of the byte, so it holds whole numbers from 0 to 254.
            r.fUse_Range_Min = static_cast<float>(r.byUse_Range_Min);
            return true;
        });
        c.Custom(u"Use_Range_Max", [](R& r, const char16_t* cell) {
            r.byUse_Range_Max = CTable::READ_BYTE(cell, u"Use_Range_Max", 0);
            r.fUse_Range_Max = static_cast<float>(r.byUse_Range_Max);
            return true;
        });
        c.Tblidx(u"Note", &R::dwNote, 0xFFFFFFFF);
        c.Tblidx(u"Next_Skill_Tblidx", &R::dwNext_Skill_Tblidx, 0xFFFFFFFF);
        c.Bool(u"Default_Display_Off", &R::bDefault_Display_Off, false);
        c.Tblidx(u"Animation_Time", &R::dwAnimation_Time, 0xFFFFFFFF);
        c.Word(u"Casting_Animation_Start", &R::wCasting_Animation_Start, 0xFFFF);
        c.Word(u"Casting_Animation_Loop", &R::wCasting_Animation_Loop, 0xFFFF);
        c.Word(u"Action_Animation_Index", &R::wAction_Animation_Index, 0xFFFF);
        c.Word(u"Action_Loop_Animation_Index", &R::wAction_Loop_Animation_Index, 0xFFFF);
        c.Word(u"Action_End_Animation_Index", &R::wAction_End_Animation_Index, 0xFFFF);
        c.Bool(u"Dash_Able", &R::bDash_Able, false);
        c.Hex32(u"Transform_Use_Info_Bit_Flag", &R::dwTransform_Use_Info_Bit_Flag);
        c.Float(u"Success_Rate", &R::fSuccess_Rate, kMaxFloat);
        c.Byte(u"PC_Class_Change", &R::byPC_Class_Change, 255);
        c.Byte(u"Use_Type", &R::byUse_Type, 0);
        c.AcceptPrefix(u"RP_Effect_");
        return c;
    }();
    return m;
}

bool CSkillTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool)
{
    auto* rec = static_cast<sSKILL_TBLDAT*>(pTbldat);
    // A skill not marked valid is refused without a report.
    if (!rec->bValidity_Able)
        return false;
    // On a reload, FileRecord copies the new data over the filed record and deletes rec. Pointers
    // to the filed record stay good, but rec must not be touched after this call.
    if (bReload && FindData(rec->tblidx) != nullptr)
        return FileRecord(rec, true, false, true, false);
    if (m_mapTableList.count(rec->tblidx) != 0) {
        ReportDuplicate(rec->tblidx);
        return false;
    }
    const TBLIDX next = rec->dwNext_Skill_Tblidx;
    // A skill may be the upgrade of one skill only, since the map holds one predecessor per key.
    // If 10 and 11 both name 12 as next, the second to arrive is refused. Skills without a next
    // one skip the test, or the second of them would count as a duplicate.
    if (next != INVALID_TBLIDX && m_mapPrevSkill.count(next) != 0) {
        CallErrorCallbackFunction("Tblidx[%u]::dwNextSkillTblidx[%u] is Duplicated ", rec->tblidx, next);
        return false;
    }
    // Both maps change only after both checks have passed, so a refused record leaves no trace in
    // either.
    m_mapTableList.emplace(rec->tblidx, rec);
    if (next != INVALID_TBLIDX)
        m_mapPrevSkill.emplace(next, rec->tblidx);
    return true;
}

// Walks from a skill to its predecessor until none is left. With 10 upgrading to 11 and 11 to 12,
// the map holds 11:10 and 12:11, so 12 leads to 11, then 10, which is returned. An index with no
// predecessor comes back unchanged, even if no such skill is filed.
TBLIDX CSkillTable::FindBasicSkillTblidx(TBLIDX tblidx)
{
    if (tblidx == 0 || tblidx == INVALID_TBLIDX)
        return INVALID_TBLIDX;
    TBLIDX current = tblidx;
    // Each step moves to a distinct skill unless the links loop; more steps
    // than links means a loop, whose smallest index stands for its start.
    for (std::size_t step = 0; step <= m_mapPrevSkill.size(); ++step) {
        auto it = m_mapPrevSkill.find(current);
        if (it == m_mapPrevSkill.end() || it->second == INVALID_TBLIDX)
            return current;
        current = it->second;
    }
    // Reached only inside a loop, so at() finds a key for each member. With links 5 to 6, 6 to 7
    // and 7 to 5, a start at 6 ends its four steps on 5; the walk then visits 7 and 6, and 5 is
    // the answer whichever member was asked.
    TBLIDX smallest = current;
    for (TBLIDX walk = m_mapPrevSkill.at(current); walk != current; walk = m_mapPrevSkill.at(walk))
        smallest = walk < smallest ? walk : smallest;
    return smallest;
}
