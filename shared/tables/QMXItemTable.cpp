// CQMXItemTable: records and their columns.
#include "shared/tables/QMXItemTable.h"

CQMXItemTable::CQMXItemTable() {}
CQMXItemTable::~CQMXItemTable() = default;

const CTableColumnMap<sQMX_ITEM_TBLDAT>& CQMXItemTable::Columns() const
{
    static const CTableColumnMap<sQMX_ITEM_TBLDAT> m = [] {
        using R = sQMX_ITEM_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Item_Tblidx", &R::dwItem_Tblidx, 0xFFFFFFFF);
        c.Bool(u"On_Sale", &R::bOn_Sale, false);
        c.Tblidx(u"Cash", &R::dwCash, 0xFFFFFFFF);
        c.Byte(u"Item_Stack_Count", &R::byItem_Stack_Count, 255);
        c.Hex16(u"Display_Bit_Flag", &R::wDisplay_Bit_Flag);
        return c;
    }();
    return m;
}

bool CQMXItemTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool)
{
    return FileRecord(pTbldat, bReload, false, true, false);
}
