// CJxqTable: records and their columns.
#include "shared/tables/JxqTable.h"

// Ties the sheet's column names to record fields in one map, and files records through
// InsertRecord alone. AddTable ignores its reload and update flags and hands back InsertRecord's
// answer.
CJxqTable::CJxqTable() {}
CJxqTable::~CJxqTable() = default;

const CTableColumnMap<sJXQ_TBLDAT>& CJxqTable::Columns() const
{
    // Built on the first call and shared by every instance, so the returned reference stays good.
    static const CTableColumnMap<sJXQ_TBLDAT> m = [] {
        using R = sJXQ_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Name", &R::dwName, 0xFFFFFFFF);
        c.Byte(u"Level_Min", &R::byLevel_Min, 0);
        c.Byte(u"Level_Max", &R::byLevel_Max, 255);
        c.Hex16(u"Admission_Bit_Flag", &R::wAdmission_Bit_Flag);
        c.Byte(u"Admission_Num_Min", &R::byAdmission_Num_Min, 1);
        c.Byte(u"Admission_Num_Max", &R::byAdmission_Num_Max, 255);
        // Condition_Tblidx1 to Condition_Tblidx10 fill the ten elements; the count here must match
        // the array's length.
        c.Numbered("Condition_Tblidx%d", 1, 10, &R::adwCondition_Tblidx, CTableReaders::Tblidx(0xFFFFFFFF));
        c.Numbered("Mission_Tblidx%d", 1, 5, &R::adwMission_Tblidx, CTableReaders::Tblidx(0xFFFFFFFF));
        c.Tblidx(u"Prologue_Cinematic_Tblidx", &R::dwPrologue_Cinematic_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Prologue_Text", &R::dwPrologue_Text, 0xFFFFFFFF);
        c.Tblidx(u"World_Tblidx", &R::dwWorld_Tblidx, 0xFFFFFFFF);
        return c;
    }();
    return m;
}

bool CJxqTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
