// CAirCostumeTable: records and their columns.
#include "shared/tables/AirCostumeTable.h"

// Air costume records take just their index from the named columns, and each record handed to
// AddTable goes on to InsertRecord with no validity test. The column map is built once, on first
// use.
CAirCostumeTable::CAirCostumeTable() {}
CAirCostumeTable::~CAirCostumeTable() = default;

const CTableColumnMap<sAIR_COSTUME_TBLDAT>& CAirCostumeTable::Columns() const
{
    static const CTableColumnMap<sAIR_COSTUME_TBLDAT> m = [] {
        using R = sAIR_COSTUME_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        return c;
    }();
    return m;
}

bool CAirCostumeTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
