// CMascotStatusTable: records known by their index, with the duplicate check alone.
#include "shared/tables/MascotStatusTable.h"

// Maps the index column alone and files each record through InsertRecord, ignoring the reload and
// update flags.
CMascotStatusTable::CMascotStatusTable() {}
CMascotStatusTable::~CMascotStatusTable() = default;

const CTableColumnMap<sMASCOT_STATUS_TBLDAT>& CMascotStatusTable::Columns() const
{
    // Built once, on the first call, and shared by every instance.
    static const CTableColumnMap<sMASCOT_STATUS_TBLDAT> m = [] {
        CTableColumnMap<sMASCOT_STATUS_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sMASCOT_STATUS_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

bool CMascotStatusTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
