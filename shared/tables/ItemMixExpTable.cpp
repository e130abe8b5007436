// CItemMixExpTable: records and their columns.
#include "shared/tables/ItemMixExpTable.h"

CItemMixExpTable::CItemMixExpTable() {}
CItemMixExpTable::~CItemMixExpTable() = default;

const CTableColumnMap<sITEM_MIX_EXP_TBLDAT>& CItemMixExpTable::Columns() const
{
    static const CTableColumnMap<sITEM_MIX_EXP_TBLDAT> m = [] {
        using R = sITEM_MIX_EXP_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        return c;
    }();
    return m;
}

bool CItemMixExpTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
