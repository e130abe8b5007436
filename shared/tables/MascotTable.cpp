// CMascotTable: records known by their index, with the duplicate check alone.
#include "shared/tables/MascotTable.h"

CMascotTable::CMascotTable() {}
CMascotTable::~CMascotTable() = default;

const CTableColumnMap<sMASCOT_TBLDAT>& CMascotTable::Columns() const
{
    static const CTableColumnMap<sMASCOT_TBLDAT> m = [] {
        CTableColumnMap<sMASCOT_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sMASCOT_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

bool CMascotTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
