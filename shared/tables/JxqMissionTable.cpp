// CJxqMissionTable: records known by their index, with the duplicate check alone.
#include "shared/tables/JxqMissionTable.h"

CJxqMissionTable::CJxqMissionTable() {}
CJxqMissionTable::~CJxqMissionTable() = default;

const CTableColumnMap<sJXQMISSION_TBLDAT>& CJxqMissionTable::Columns() const
{
    static const CTableColumnMap<sJXQMISSION_TBLDAT> m = [] {
        CTableColumnMap<sJXQMISSION_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sJXQMISSION_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

bool CJxqMissionTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
