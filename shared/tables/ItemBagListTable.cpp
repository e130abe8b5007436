// CItemBagListTable: records known by their index, with the duplicate check alone.
#include "shared/tables/ItemBagListTable.h"

CItemBagListTable::CItemBagListTable() {}
CItemBagListTable::~CItemBagListTable() = default;

const CTableColumnMap<sITEM_BAG_LIST_TBLDAT>& CItemBagListTable::Columns() const
{
    static const CTableColumnMap<sITEM_BAG_LIST_TBLDAT> m = [] {
        CTableColumnMap<sITEM_BAG_LIST_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sITEM_BAG_LIST_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

bool CItemBagListTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
