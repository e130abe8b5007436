// CCharmTable: records and their columns.
#include "shared/tables/CharmTable.h"

CCharmTable::CCharmTable() {}
CCharmTable::~CCharmTable() = default;

const CTableColumnMap<sCHARM_TBLDAT>& CCharmTable::Columns() const
{
    static const CTableColumnMap<sCHARM_TBLDAT> m = [] {
        using R = sCHARM_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Word(u"Drop_Rate", &R::wDrop_Rate, 0xFFFF);
        c.Word(u"EXP", &R::wEXP, 0xFFFF);
        c.Word(u"RP_Sharing", &R::wRP_Sharing, 0xFFFF);
        c.Word(u"Cool_Time", &R::wCool_Time, 0xFFFF);
        c.Custom(u"Keep_Time", [](R& r, const char16_t* cell) {
            r.wKeep_Time = CTable::READ_WORD(cell, u"Keep_Time", 0xFFFF);
            r.dwKeepTimeInMilliSecs = r.wKeep_Time * 1000u;
            return true;
        });
        c.Tblidx(u"Need_Kolda", &R::dwNeed_Kolda, 0);
        c.Byte(u"Dice_Min", &R::byDice_Min, 0);
        c.Byte(u"Dice_Max", &R::byDice_Max, 255);
        c.Byte(u"Charm_Type_Bit_Flag", &R::byCharm_Type_Bit_Flag, 0);
        return c;
    }();
    return m;
}

bool CCharmTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
