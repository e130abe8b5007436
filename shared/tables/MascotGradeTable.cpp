// CMascotGradeTable: records known by their index, with the duplicate check alone.
#include "shared/tables/MascotGradeTable.h"

CMascotGradeTable::CMascotGradeTable() {}
CMascotGradeTable::~CMascotGradeTable() = default;

const CTableColumnMap<sMASCOT_GRADE_TBLDAT>& CMascotGradeTable::Columns() const
{
    static const CTableColumnMap<sMASCOT_GRADE_TBLDAT> m = [] {
        CTableColumnMap<sMASCOT_GRADE_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sMASCOT_GRADE_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

bool CMascotGradeTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
