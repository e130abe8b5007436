// CQZBSetTable: combo records, their steps and their columns.
#include "shared/tables/QZBSetTable.h"

CQZBSetTable::CQZBSetTable() {}
CQZBSetTable::~CQZBSetTable() = default;

const CTableColumnMap<sQZB_SET_TBLDAT>& CQZBSetTable::Columns() const
{
    static const CTableColumnMap<sQZB_SET_TBLDAT> m = [] {
        using R = sQZB_SET_TBLDAT;
        using Map = CTableColumnMap<R>;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.StringW(u"Name_Text", &R::wszName_Text);
        c.Tblidx(u"QZB_Skill_Name", &R::dwQZB_Skill_Name);
        c.Bool(u"Validity_Able", &R::bValidity_Able);
        c.Hex32(u"PC_Class_Bit_Flag", &R::dwPC_Class_Bit_Flag);
        c.Byte(u"Slot_Index", &R::bySlot_Index, 255);
        c.Byte(u"Skill_Grade", &R::bySkill_Grade, 255);
        c.String(u"Icon_Name", &R::szIcon_Name);
        c.Word(u"Need_EP", &R::wNeed_EP, 0xFFFF);
        c.Byte(u"Require_Train_Level", &R::byRequire_Train_Level, 255);
        c.Tblidx(u"Require_Kolda", &R::dwRequire_Kolda);
        c.Word(u"Next_Skill_Train_Exp", &R::wNext_Skill_Train_Exp, 0xFFFF);
        c.Custom(u"Cool_Time", [](R& r, const char16_t* cell) {
            r.wCool_Time = CTable::READ_WORD(cell, u"Cool_Time", 0xFFFF);
            r.dwCoolTimeInMilliSecs = r.wCool_Time * 1000u;
            return true;
        });
        c.Tblidx(u"Note", &R::dwNote);
        c.Byte(u"Set_Count", &R::bySet_Count, 255);
        c.Byte(u"Stop_Point", &R::byStop_Point, 255);
        for (int n = 1; n <= R::kSteps; ++n) {
            const std::u16string type = Map::Name("QZB_Type_%d", n);
            c.Custom(type, [n, type](R& r, const char16_t* cell) {
                r.aStep[n - 1].byQZB_Type = CTable::READ_BYTE(cell, type.c_str(), 255);
                return true;
            });
            c.Custom(Map::Name("Skill_Tblidx_%d", n), [n](R& r, const char16_t* cell) {
                r.aStep[n - 1].skill_Tblidx = CTable::READ_TBLIDX(cell);
                return true;
            });
        }
        c.Word(u"Require_SP", &R::wRequire_SP, 0xFFFF);
        return c;
    }();
    return m;
}

bool CQZBSetTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    if (!static_cast<sQZB_SET_TBLDAT*>(pTbldat)->bValidity_Able)
        return false;
    return InsertRecord(pTbldat);
}
