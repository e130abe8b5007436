// CUseItemTable: records and their columns.
#include "shared/tables/UseItemTable.h"

#include <cfloat>

namespace useitemtable_detail {

// The largest finite float, passed as the last argument of the three UseLoc columns. Its own named
// namespace keeps it apart from the kMaxFloat in WishgemTable.cpp, so the two names do not clash
// if both sources are compiled as one unit.
constexpr float kMaxFloat = 3.40282347e38f;

} // namespace useitemtable_detail

CUseItemTable::CUseItemTable() {}
CUseItemTable::~CUseItemTable() = default;

const CTableColumnMap<sUSE_ITEM_TBLDAT>& CUseItemTable::Columns() const
{
    using namespace useitemtable_detail;
    // The map is built by the lambda on the first call, and later calls return the same object, so
    // all instances share it. The column functions therefore receive the record as a parameter and
    // must not capture a table instance.
    static const CTableColumnMap<sUSE_ITEM_TBLDAT> m = [] {
        using R = sUSE_ITEM_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Byte(u"Use_Item_Active_Type", &R::byUse_Item_Active_Type, 255);
        c.Byte(u"Buff_Group", &R::byBuff_Group, 255);
        c.Byte(u"Buff_Keep_Type", &R::byBuff_Keep_Type, 255);
        c.Hex32(u"Cool_Time_Bit_Flag", &R::dwCool_Time_Bit_Flag);
        c.Hex16(u"Function_Bit_Flag", &R::wFunction_Bit_Flag);
        c.Hex32(u"Use_Restriction_Rule_Bit_Flag", &R::dwUse_Restriction_Rule_Bit_Flag);
        c.Hex32(u"Use_Allow_Rule_Bit_Flag", &R::dwUse_Allow_Rule_Bit_Flag);
        c.Byte(u"Appoint_Target", &R::byAppoint_Target, 255);
        c.Byte(u"Apply_Target", &R::byApply_Target, 255);
        c.Tblidx(u"Apply_Target_Index", &R::dwApply_Target_Index, 0xFFFFFFFF);
        c.Byte(u"Apply_Target_Max", &R::byApply_Target_Max, 255);
        c.Byte(u"Apply_Range", &R::byApply_Range, 255);
        c.Byte(u"Apply_Area_Size_1", &R::byApply_Area_Size_1, 255);
        c.Byte(u"Apply_Area_Size_2", &R::byApply_Area_Size_2, 255);
        c.Hex16(u"Need_State_Bit_Flag", &R::wNeed_State_Bit_Flag, 0xFFFF);
        c.Tblidx(u"System_Effect_1", &R::dwSystem_Effect_1, 0xFFFFFFFF);
        c.Tblidx(u"System_Effect_2", &R::dwSystem_Effect_2, 0xFFFFFFFF);
        c.Byte(u"System_Effect_Type_1", &R::bySystem_Effect_Type_1, 255);
        c.Byte(u"System_Effect_Type_2", &R::bySystem_Effect_Type_2, 255);
        c.Custom(u"System_Effect_Value_1", [](R& r, const char16_t* cell) {
            // Assigned by name: the field is packed, which a member pointer would not know.
            r.dSystem_Effect_Value_1 = CTable::READ_DOUBLE(cell, u"System_Effect_Value_1", DBL_MAX);
            return true;
        });
        c.Custom(u"System_Effect_Value_2", [](R& r, const char16_t* cell) {
            // Assigned by name: the field is packed, which a member pointer would not know.
            r.dSystem_Effect_Value_2 = CTable::READ_DOUBLE(cell, u"System_Effect_Value_2", DBL_MAX);
            return true;
        });
        // dwRequire_LP is a 32-bit field, while wRequire_EP below is 16-bit, hence WordWide here
        // and Word there.
        c.WordWide(u"Require_LP", &R::dwRequire_LP, 0);
        c.Word(u"Require_EP", &R::wRequire_EP, 0);
        c.Byte(u"Require_RP_Ball", &R::byRequire_RP_Ball, 0);
        // One column fills two fields, the seconds as read and the milliseconds derived from them,
        // so a cell of 1.5 stores 1.5f and 1500. Any code that changes one field later must change
        // the other too.
        c.Custom(u"Casting_Time", [](R& r, const char16_t* cell) {
            r.fCasting_Time = CTable::READ_FLOAT(cell, u"Casting_Time", 0.0f);
            const float ms = r.fCasting_Time * 1000.0f;
            // Converting a float outside the 32-bit range to an integer is undefined in C++, so
            // zero, negative and too large values give 0 milliseconds. NaN fails both comparisons
            // and gives 0 as well. The cast drops any fraction of a millisecond.
            r.dwCastingTimeInMilliSecs = ms > 0.0f && ms < 4294967296.0f ? static_cast<std::uint32_t>(ms) : 0u;
            return true;
        });
        // Whole seconds, so 30 gives 30000 milliseconds. Even 65535, the largest 16-bit value,
        // gives 65,535,000, which fits the 32-bit field without a range check.
        c.Custom(u"Cool_Time", [](R& r, const char16_t* cell) {
            r.dwCool_Time = CTable::READ_WORD(cell, u"Cool_Time", 0);
            r.dwCoolTimeInMilliSecs = r.dwCool_Time * 1000u;
            return true;
        });
        // The seconds may use all 32 bits here, so the product can wrap. 4294967 seconds still fit
        // as 4,294,967,000, but 4294968 seconds are stored as 704 milliseconds.
        c.Custom(u"Keep_Time", [](R& r, const char16_t* cell) {
            r.dwKeep_Time = CTable::READ_TBLIDX(cell);
            r.dwKeepTimeInMilliSecs = r.dwKeep_Time * 1000u; // modulo 2^32, as stored
            return true;
        });
        c.Bool(u"Keep_Effect", &R::bKeep_Effect, false);
        // The range is kept both as a byte and as a float. A float holds every value from 0 to 255
        // exactly, so the two copies agree; Use_Range_Max works the same way.
        c.Custom(u"Use_Range_Min", [](R& r, const char16_t* cell) {
            r.byUse_Range_Min = CTable::READ_BYTE(cell, u"Use_Range_Min", 0);
            r.fUse_Range_Min = static_cast<float>(r.byUse_Range_Min);
            return true;
        });
        c.Custom(u"Use_Range_Max", [](R& r, const char16_t* cell) {
            r.byUse_Range_Max = CTable::READ_BYTE(cell, u"Use_Range_Max", 0);
            r.fUse_Range_Max = static_cast<float>(r.byUse_Range_Max);
            return true;
        });
        c.Tblidx(u"Use_Info_Text", &R::dwUse_Info_Text, 0xFFFFFFFF);
        c.String(u"Casting_Effect", &R::szCasting_Effect);
        c.String(u"Action_Effect", &R::szAction_Effect);
        c.Word(u"Casting_Animation_Start", &R::wCasting_Animation_Start, 0xFFFF);
        c.Word(u"Casting_Animation_Loop", &R::wCasting_Animation_Loop, 0xFFFF);
        c.Word(u"Action_Animation_Index", &R::wAction_Animation_Index, 0xFFFF);
        c.Word(u"Action_Loop_Animation_Index", &R::wAction_Loop_Animation_Index, 0xFFFF);
        c.Word(u"Action_End_Animation_Index", &R::wAction_End_Animation_Index, 0xFFFF);
        c.Byte(u"Casting_Effect_Position", &R::byCasting_Effect_Position, 255);
        c.Byte(u"Action_Effect_Position", &R::byAction_Effect_Position, 255);
        c.Tblidx(u"UseWorld_Index", &R::dwUseWorld_Index, 0xFFFFFFFF);
        c.Float(u"UseLoc_X", &R::fUseLoc_X, kMaxFloat);
        c.Float(u"UseLoc_Z", &R::fUseLoc_Z, kMaxFloat);
        c.Float(u"UseLoc_Radius", &R::fUseLoc_Radius, kMaxFloat);
        c.Word(u"RequiredQuestID", &R::wRequiredQuestID, 0xFFFF);
        return c;
    }();
    return m;
}

// The bUpdate flag has no effect in this table: the parameter is unnamed, and FileRecord gets
// bReload plus three fixed flags. Its result is handed back unchanged.
bool CUseItemTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool)
{
    return FileRecord(pTbldat, bReload, false, true, false);
}
